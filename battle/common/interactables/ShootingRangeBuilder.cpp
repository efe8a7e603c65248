/*
 * Turns the "ShootingRange" part of a map's layout JSON into scene objects: trigger buttons, an AI
 * director override and bot routes, all under one holder. BuildFromContent reads the layout file
 * and hands its text to Build, which creates objects as it walks the JSON. For the buttons and the
 * routes alike, the children are made first and the settings component is added last, because it
 * gathers what already stands below it.
 */
#include "battle/common/interactables/ShootingRangeBuilder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "battle/common/bots/Trajectories.h"
#include "battle/common/interactables/InteractableViews.h"
#include "battle/common/signals/DirectorSignals.h"
#include "core/logging/ConsoleLog.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "platform/codec/JsonReader.h"

namespace fox::battle {

namespace {

// Elements after the third are ignored, which lets a waypoint carry its rest time as a fourth: [1,
// 0, 5, 2.5] gives the position (1, 0, 5).
engine::Vector3 Point(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 3) throw std::runtime_error("a point is [x, y, z]");
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

}  // namespace

void ShootingRangeBuilder::Build(std::string_view layoutJson, engine::Transform* parent) {
    const nlohmann::json root = platform::ParseUntrustedJson(layoutJson);
    if (!root.is_object() || !root.contains("ShootingRange")) return;
    const auto& range = root.at("ShootingRange");
    auto* holder = engine::GameObject::Create("ShootingRange", parent);

    // The buttons before their settings, which collect them when made.
    auto* interactables = engine::GameObject::Create("InteractableSettings", holder->transform());
    auto activated = std::make_shared<engine::Material>();
    auto deactivated = std::make_shared<engine::Material>();
    deactivated->set_name("Pressed");
    // A range without "Buttons" counts as an empty list and still gets its settings objects. Name
    // has a fallback too, but Centre, Size and Id are read with at(), which throws when the key is
    // missing.
    for (const auto& button : range.value("Buttons", nlohmann::json::array())) {
        auto* object = engine::GameObject::Create(button.value("Name", std::string("RangeButton")),
                                                  interactables->transform());
        object->transform()->set_position(Point(button.at("Centre")));
        object->AddComponent<engine::BoxCollider>()->set_size(Point(button.at("Size")));
        object->GetComponent<engine::BoxCollider>()->set_isTrigger(true);
        auto* view = object->AddComponent<InteractableObjectView>();
        view->ObjType = ObjTypes::ShootRangeButton;
        // Ids have to lie within 0 to 255, since the conversion to a byte wraps larger numbers.
        view->_Id = button.at("Id").get<std::uint8_t>();
        view->_Name = object->name();
        view->_MeshRenderer = object->AddComponent<engine::Renderer>();
        view->_Activated = activated;
        view->_Deactivated = deactivated;
        view->SetState(true);
    }
    interactables->AddComponent<InteractableSettings>();

    auto* director = engine::GameObject::Create("AIDirectorOverrideSettings", holder->transform());
    director->AddComponent<ai::AIDirectorOverrideSettings>()->ThisOverrideType =
        ai::OverrideType::ShootingRange;

    auto* paths = engine::GameObject::Create("TrajectorySettings", holder->transform());
    // The settings collect the routes below them by their group index when they wake.
    int index = 0;
    // The index counts groups, not routes: two routes in the first group both get 0, and the next
    // group's routes get 1. An empty group still uses up its index, so later groups keep their
    // numbers.
    for (const auto& group : range.value("Trajectories", nlohmann::json::array())) {
        for (const auto& path : group) {
            auto* object = engine::GameObject::Create("Trajectory", paths->transform());
            auto* trajectory = object->AddComponent<BotTrajectoryView>();
            trajectory->PreferredIndex = index;
            for (const auto& waypoint : path.at("Waypoints")) {
                auto* stop = engine::GameObject::Create("Waypoint", object->transform());
                stop->transform()->set_position(Point(waypoint));
                auto* view = stop->AddComponent<WaypointView>();
                // The optional fourth number: [4, 0, 2, 1.5] rests 1.5, [4, 0, 2] rests 0.
                view->RestTime = waypoint.size() > 3 ? waypoint.at(3).get<float>() : 0.0f;
                trajectory->WaypointView.emplace_back(view);
            }
        }
        ++index;
    }
    paths->AddComponent<TrajectorySettings>();
}

// Exceptions from Build end here as one logged error that names the map, so the caller carries on.
// A direct caller of Build has to catch them itself.
void ShootingRangeBuilder::BuildFromContent(const std::string& mapsDir, const std::string& sceneName,
                                            engine::Transform* parent) {
    const auto file = std::filesystem::path(mapsDir) / sceneName / matchnet::match::MapLayout::FileName;
    std::ifstream in(file);
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        Build(text, parent);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError("Map " + sceneName + ": the shooting range: " + e.what());
    }
}

}  // namespace fox::battle

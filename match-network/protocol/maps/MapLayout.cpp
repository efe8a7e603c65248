/*
 * Reads a battle map's JSON into a MapLayout and settles which map a match is played on. Read
 * loads the scene's file and hands its text to Parse, which fills the layout section by section or
 * throws with the scene's name in the message. SpawnGroupsData turns the parsed groups into
 * protocol records and leans on the size limits that Parse enforces. The lookups by mode and index
 * open no file: they search the fixed table in Maps.
 */
#include "match-network/protocol/maps/MapLayout.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "match-network/protocol/configs/GameModeIds.h"
#include "platform/codec/JsonReader.h"

namespace fox::matchnet::match {

namespace {

// `facing` admits a fourth number, the yaw: [1, 2, 3, 90] is accepted as a spawn point but refused
// as a centre, size, camera spot or minimap corner. With three numbers Yaw stays 0.
MapPoint ReadPoint(const nlohmann::json& value, bool facing = false) {
    if (!value.is_array() || (value.size() != 3 && !(facing && value.size() == 4)))
        throw std::runtime_error(facing ? "a spawn point is [x, y, z] or [x, y, z, yaw]"
                                        : "a map point is [x, y, z]");
    MapPoint p{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    if (value.size() == 4) p.Yaw = value[3].get<float>();
    return p;
}

// Reads into 64 bits first, so that 256 or -1 is refused; narrowing straight to a byte would turn
// them into 0 and 255.
std::uint8_t ReadByte(const nlohmann::json& value, const char* what) {
    auto v = value.get<std::int64_t>();
    if (v < 0 || v > 255) throw std::runtime_error(std::string(what) + " is out of a byte's range");
    return static_cast<std::uint8_t>(v);
}

}  // namespace

std::vector<std::shared_ptr<SpawnGroupData>> MapLayout::SpawnGroupsData() const {
    std::vector<std::shared_ptr<SpawnGroupData>> out;
    out.reserve(SpawnGroups.size());
    for (size_t i = 0; i < SpawnGroups.size(); ++i) {
        auto group = std::make_shared<SpawnGroupData>();
        // This cast and the one for PointsAmount lose nothing on a parsed layout, since Parse
        // refuses more than 255 groups or 255 points in a group. A layout filled in by other means
        // has to keep the same limits.
        group->Id = static_cast<std::uint8_t>(i);
        group->DefaultTeam = SpawnGroups[i].DefaultTeam;
        group->PointsAmount = static_cast<std::uint8_t>(SpawnGroups[i].Points.size());
        out.push_back(std::move(group));
    }
    return out;
}

MapLayout MapLayout::Parse(std::string_view json, std::string sceneName) {
    MapLayout layout;
    layout.SceneName = std::move(sceneName);
    try {
        nlohmann::json root = platform::ParseUntrustedJson(json);
        layout.GameMode = ReadByte(root.at("GameMode"), "GameMode");
        for (const auto& group : root.at("SpawnGroups")) {
            MapSpawnGroup g;
            g.DefaultTeam = ReadByte(group.at("DefaultTeam"), "DefaultTeam");
            for (const auto& point : group.at("Points")) g.Points.push_back(ReadPoint(point, true));
            if (g.Points.size() > std::numeric_limits<std::uint8_t>::max())
                throw std::runtime_error("a spawn group has more than 255 points");
            layout.SpawnGroups.push_back(std::move(g));
        }
        // GameMode and SpawnGroups are required: `at` throws when either is absent. The sections
        // from here on may be left out, but the entries of one that is present must be complete,
        // apart from a box's Layer and an interest point's Teams.
        if (root.contains("ControlPoints")) {
            for (const auto& point : root.at("ControlPoints")) {
                MapControlPoint p;
                p.Id = ReadByte(point.at("Id"), "Id");
                p.Centre = ReadPoint(point.at("Centre"));
                p.Radius = point.at("Radius").get<float>();
                layout.ControlPoints.push_back(p);
            }
        }
        if (root.contains("Geometry"))
            for (const auto& box : root.at("Geometry")) {
                MapBox b;
                if (box.contains("Layer")) b.Layer = box.at("Layer").get<std::string>();
                b.Centre = ReadPoint(box.at("Centre"));
                b.Size = ReadPoint(box.at("Size"));
                layout.Geometry.push_back(std::move(b));
            }
        if (root.contains("InterestPoints"))
            for (const auto& point : root.at("InterestPoints")) {
                MapInterestPoint p;
                p.Position = ReadPoint(point.at("Position"));
                p.Range = point.at("Range").get<float>();
                if (point.contains("Teams")) p.Teams = point.at("Teams").get<std::vector<std::int32_t>>();
                layout.InterestPoints.push_back(std::move(p));
            }
        if (root.contains("RespawnCameras"))
            for (const auto& spot : root.at("RespawnCameras"))
                layout.RespawnCameras.push_back(ReadPoint(spot));
        // Min and Max come together or not at all; without the section both corners stay at the
        // origin.
        if (root.contains("Minimap")) {
            layout.MinimapMin = ReadPoint(root.at("Minimap").at("Min"));
            layout.MinimapMax = ReadPoint(root.at("Minimap").at("Max"));
        }
        if (layout.SpawnGroups.size() > std::numeric_limits<std::uint8_t>::max())
            throw std::runtime_error("more than 255 spawn groups");
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions don't derive from std::runtime_error, so each family needs
        // its own handler to get the scene's name in front of the message.
        throw std::runtime_error("map " + layout.SceneName + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("map " + layout.SceneName + ": " + e.what());
    }
    return layout;
}

MapLayout MapLayout::Read(const std::string& mapsDir, const std::string& sceneName) {
    const std::string path = mapsDir + "/" + sceneName + "/" + FileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no map layout at " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, sceneName);
}

std::span<const MapListing> MapLayout::Maps() {
    // Scene numbers 3 ("Map2"), 4 ("Lab") and 11 ("Shipment") of the client's scene list.
    static constexpr MapListing kMaps[] = {
        {3, "Map2", GameModeIds::TeamDeathmatch, true},
        {4, "Lab", GameModeIds::PointCapture, true},
        {11, "Shipment", GameModeIds::TeamDeathmatch, false},
    };
    return kMaps;
}

namespace {

const MapListing* AppMapOf(std::uint8_t gameMode) {
    // The first match wins, so the table's order counts. TeamDeathmatch finds "Map2"; "Shipment"
    // has the same mode but is passed over because the app doesn't hold it.
    for (const MapListing& map : MapLayout::Maps())
        if (map.GameMode == gameMode && map.InApp) return &map;
    return nullptr;
}

}  // namespace

std::string MapLayout::SceneForMode(std::uint8_t gameMode) {
    const MapListing* map = AppMapOf(gameMode);
    return map ? map->SceneName : std::string();
}

std::uint8_t MapLayout::MapIndexForMode(std::uint8_t gameMode) {
    const MapListing* map = AppMapOf(gameMode);
    // No listed map has index 0, which leaves it free to mean "none".
    return map ? map->MapIndex : 0;
}

std::string MapLayout::SceneForMatch(std::uint8_t gameMode, std::uint8_t mapIndex) {
    // Index and mode must both match. TeamDeathmatch with 11 gives "Shipment", while PointCapture
    // with 11 falls through to "Lab". A mode that isn't in the table ends as an empty string.
    for (const MapListing& map : Maps())
        if (map.MapIndex == mapIndex && map.GameMode == gameMode) return map.SceneName;
    return SceneForMode(gameMode);
}

}  // namespace fox::matchnet::match

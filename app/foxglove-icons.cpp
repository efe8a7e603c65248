#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/definitions/DefinitionsContainer.h"
#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/construction/RendererEncapsulator.h"
#include "content/TestScenes/ItemRenderToolScene.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/IconPrefabs.h"
#include "core/logging/EngineLogBridge.h"
#include "core/pools/SceneObjectReference.h"
#include "core/resources/ResourceAssetsLibrary.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/core/Engine.h"
#include "engine/log/ILogSink.h"
#include "engine/log/LogConsole.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "rendering/icons/CoreItemRenderTool.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ItemPreviewRenderProcessor.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "rendering/icons/ItemsPreviewOverrideConfig.h"
#include "rendering/icons/RenderToolIconRenderController.h"
#include "runtime/Format.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;

// Frames a model built through the constructor may take before it counts as failed.
constexpr int kConstructionFrames = 30;

// The console's warnings and errors on standard error, so that standard output holds the icons' lines.
class StandardErrorSink final : public engine::ILogSink {
public:
    void Write(engine::LogType type, std::string_view, std::string_view message, const rt::Object*) override {
        if (type != engine::LogType::Log)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
};

// The tool's own lines (its saves) on standard output.
class StandardOutputSink final : public engine::ILogSink {
public:
    void Write(engine::LogType type, std::string_view, std::string_view message, const rt::Object*) override {
        if (type == engine::LogType::Log)
            std::printf("%.*s\n", static_cast<int>(message.size()), message.data());
    }
};

std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// The icon studio of one run: the rig, the settings and the models' sources.
class IconStudio {
public:
    IconStudio(engine::ManualStepper& stepper, fs::path out) : stepper_(stepper), out_(std::move(out)) {}

    // False, with the reason on standard error, when the rig or a settings asset is missing.
    bool Open() {
        auto* original = engine::Resources::Load<rendering::ItemPreviewRenderSetup>(
            core::ResourceAssetsLibrary::ItemRenderSetup.FullPath());
        config_ = rendering::ItemPreviewConfig::Instance();
        offsets_ = rendering::ItemsPreviewOverrideConfig::Instance();
        if (!original || !config_ || !offsets_) {
            std::fprintf(stderr, "foxglove-icons: the content has no icon rig or icon settings\n");
            return false;
        }
        setup_ = engine::Object::Instantiate(original);
        return true;
    }

    // The distinct model paths of the item definitions, in their order, each with whether the game
    // builds its model through the item model constructor (weapons and consumables) or instantiates
    // the referenced template (equipment, upgrades).
    static std::vector<std::pair<std::string, bool>> ModelPaths() {
        std::vector<std::pair<std::string, bool>> paths;
        auto* definitions =
            engine::Resources::Load<backend::DefinitionsContainer>("Definitions/DefinitionsContainer");
        if (!definitions || !definitions->Defs()) return paths;
        std::map<std::string, std::string, std::less<>> groups;
        for (const auto& group : *definitions->Defs()->ItemGroupDefs)
            if (group) groups[group->Id.ValueOr(std::string())] = group->Group.ValueOr(std::string());
        for (const auto& def : *definitions->Defs()->ItemPrefabDefs) {
            const std::string path = def ? def->PrefabPath.ValueOr(std::string()) : std::string();
            if (path.empty() ||
                std::any_of(paths.begin(), paths.end(), [&](const auto& p) { return p.first == path; }))
                continue;
            const std::string& group = groups[def->Id.ValueOr(std::string())];
            paths.emplace_back(path, group.starts_with("Weapon/") || group.starts_with("Consumable/"));
        }
        return paths;
    }

    // Every render type's icon of the item whose model path is `path`; items without a model asset
    // are no sample items and are passed over. Failures are added to `failures`.
    void RenderItem(const std::string& path, bool constructed, std::vector<std::string>& failures) {
        auto* reference = loader_->LoadResource<core::SceneObjectReference>(path);
        if (!reference) return;
        const std::string item = LastSegment(path);
        engine::GameObject* model = Place(*reference, path, constructed, item, failures);
        if (!model) return;
        for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes) {
            const std::string typeName(matchnet::ItemRenderTypeName(type));
            const rendering::RenderProcessorData* data = config_->GetData(type);
            if (!data) {
                std::fprintf(stderr, "%s\n", rt::Format("No render settings for {0}", typeName).c_str());
                continue;
            }
            rendering::IconRenderOffsetSettings offset;
            if (offsets_->TryGetOffsetData(model->name(), type, offset)) {
                setup_->PositionNode->set_localPosition(offset.ItemPosition());
                setup_->RotationNode->set_localRotation(engine::Quaternion::Euler(offset.ItemRotation()));
            }
            rendering::ItemPreviewRenderProcessor processor(*data);
            processor.TEST_RenderPreviewTask(setup_);
            setup_->PositionNode->set_localPosition(engine::Vector3::zero);
            setup_->RotationNode->set_localRotation(engine::Quaternion::identity);
            const fs::path file = out_ / rt::Format("{0}_{1}.png", item, typeName);
            const std::string label = rt::Format("{0} {1}", item, typeName);
            if (!processor.Result || !WriteFile(file, processor.Result->EncodeToPNG())) {
                failures.push_back(label);
                continue;
            }
            std::printf("%s %dx%d -> %s\n", label.c_str(), processor.Result->width(),
                        processor.Result->height(), file.string().c_str());
        }
        engine::Object::DestroyImmediate(model);
        // The doll back where fitting starts, so that no item's icon depends on the one before it.
        setup_->Doll->transform()->set_localPosition(engine::Vector3::zero);
        setup_->Doll->EnableAllParts();
        setup_->Doll->gameObject()->SetActive(false);
    }

private:
    // The item's model in the rig: a body part fitted on the doll, anything else built through the
    // item model constructor (or instantiated from its template) and centred under the item host.
    engine::GameObject* Place(const core::SceneObjectReference& reference, const std::string& path,
                              bool constructed, const std::string& item, std::vector<std::string>& failures) {
        engine::GameObject* original = reference._Reference();
        if (!original) {
            failures.push_back(item + " (no model at " + reference.Reference + ")");
            return nullptr;
        }
        engine::GameObject* model = nullptr;
        if (original->GetComponent<ui::BodyPartView>()) {
            model = engine::Object::Instantiate(original);
            setup_->Doll->gameObject()->SetActive(true);
            controller_.SetPart(model->GetComponent<ui::BodyPartView>(), setup_->Doll.get());
        } else {
            model = constructed ? Construct(path, item, failures) : engine::Object::Instantiate(original);
            if (!model) return nullptr;
            // Centred on the item host by its renderers' box, as the game's icon renderer places it.
            battle::RendererEncapsulator().Run(setup_->ItemHost.get(), model, nullptr,
                                               !model->GetComponent<ui::UpgradeView>(),
                                               {battle::EncapsulatorAction::SetCenter});
        }
        setup_->Item = model;
        return model;
    }

    engine::GameObject* Construct(const std::string& path, const std::string& item,
                                  std::vector<std::string>& failures) {
        auto data = std::make_shared<matchnet::protocol::WeaponConstructData>(nullptr,
                                                                              matchnet::protocol::ItemList{});
        data->BodyPath = path;
        engine::Ref<engine::GameObject> built;
        // A render model is built inactive; the rig shows it.
        constructor_.Construct(data, battle::LoadingContext{battle::LoadingSource::RenderLoad},
                               [&built](core::ViewsContainer* views) {
                                   built = engine::Ref<engine::GameObject>(views->gameObject());
                               },
                               {});
        for (int frame = 0; frame < kConstructionFrames && !built; ++frame) stepper_.Step();
        if (!built) failures.push_back(item + " (its model was not built)");
        if (built) built->SetActive(true);
        return built.get();
    }

    engine::ManualStepper& stepper_;
    fs::path out_;
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    battle::weapons::StandardItemModelConstructor constructor_{loader_};
    rendering::RenderToolIconRenderController controller_;
    rendering::ItemPreviewConfig* config_ = nullptr;
    rendering::ItemsPreviewOverrideConfig* offsets_ = nullptr;
    rendering::ItemPreviewRenderSetup* setup_ = nullptr;
};

// The artists' tool scene run as the editor would: its items got from the definitions, every one
// rendered, each row's icons saved as "<out>/<item>_<type>.png". 1 when an icon is not saved or
// nothing was rendered.
int RunItemRenderTool(engine::Engine& engine, engine::ManualStepper& stepper, const fs::path& out) {
    engine.scenes().Register("TestScenes/ItemRenderTool", content::BuildItemRenderToolScene);
    engine::SceneManager::LoadScene("ItemRenderTool");
    stepper.Step();
    auto* tool = engine::Object::FindObjectOfType<rendering::CoreItemRenderTool>();
    if (!tool || !tool->ItemPreviewRenderSetup) {
        std::fprintf(stderr, "foxglove-icons: the tool scene has no tool or no icon rig\n");
        return 1;
    }
    tool->OnGetItemsFromDefs();
    tool->RenderAllItems();
    int saved = 0, failed = 0;
    for (const auto& [item, row] : tool->UsedRows) {
        if (!row) continue;
        for (matchnet::ItemRenderType type : matchnet::kItemRenderTypes) {
            engine::Texture2D* icon = rendering::CoreItemRenderTool::ShownIcon(*row, type);
            if (!icon) continue;
            const fs::path file =
                out / rt::Format("{0}_{1}.png", item, std::string(matchnet::ItemRenderTypeName(type)));
            if (rendering::CoreItemRenderTool::SaveTextureAsPNG(icon, file.string()))
                ++saved;
            else
                ++failed;
        }
    }
    return saved > 0 && failed == 0 ? 0 : 1;
}

}  // namespace

// Renders every sample item's icon in every render type through the icon renderer and writes
// "<out>/<item>_<type>.png", one line each; exits 1 naming the icons that failed. With --tool the
// artists' tool scene renders them instead, with its save lines.
int main(int argc, char** argv) {
    CLI::App app{"foxglove-icons: the sample items' icons as PNG files"};
    std::string content = FOX_CONTENT_DIR;
    std::string out;
    app.add_option("--content", content, "The game content folder")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder the icons are written to")->required();
    bool tool = false;
    app.add_flag("--tool", tool, "Run the artists' icon tool scene and save its rows' icons");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    fs::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "foxglove-icons: cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Options options;
    options.clock = clock;
    options.contentRoot = content;
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    engine.MakeCurrent();
    engine.console().AddSink(std::make_shared<StandardErrorSink>());
    core::ScopedEngineLog log(engine);
    engine::ManualStepper stepper(engine, *clock);
    content::RegisterBattlePrefabs(engine.resources());
    content::RegisterIconPrefabs(engine.resources());
    stepper.Step();
    if (tool) {
        engine.console().AddSink(std::make_shared<StandardOutputSink>());
        return RunItemRenderTool(engine, stepper, out);
    }

    IconStudio studio(stepper, out);
    if (!studio.Open()) return 1;
    std::vector<std::string> failures;
    for (const auto& [path, constructed] : IconStudio::ModelPaths())
        studio.RenderItem(path, constructed, failures);
    if (!failures.empty()) {
        std::string names;
        for (const std::string& failure : failures) names += (names.empty() ? "" : ", ") + failure;
        std::fprintf(stderr, "foxglove-icons: failed: %s\n", names.c_str());
        return 1;
    }
    return 0;
}

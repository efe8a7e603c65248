#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match-network/protocol/data/SpawnGroupData.h"

namespace fox::matchnet::match {

struct MapPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The facing of a spawn point: degrees about the vertical axis.
    float Yaw = 0.0f;
};

struct MapSpawnGroup {
    std::uint8_t DefaultTeam = 0;
    std::vector<MapPoint> Points;
};

struct MapControlPoint {
    std::uint8_t Id = 0;
    MapPoint Centre;
    float Radius = 0.0f;
};

// A static box of the map's geometry on a physics layer ("Base" for walls and floors).
struct MapBox {
    std::string Layer = "Base";
    MapPoint Centre;
    MapPoint Size;
};

// A place bots go to: a radius, and the teams allowed (empty: all).
struct MapInterestPoint {
    MapPoint Position;
    float Range = 0.0f;
    std::vector<std::int32_t> Teams;
};

// A battle map of the sample game as the matchmaker and the match host know it: its match data index
// (the client's scene number), scene name and mode, and whether the app holds it (else a scene bundle
// does, and a player offers it once cached).
struct MapListing {
    std::uint8_t MapIndex = 0;
    const char* SceneName = "";
    std::uint8_t GameMode = 0;
    bool InApp = true;
};

// What client and match host both know of a battle map, from content/maps/<scene name>/Map.json: its
// mode, spawn groups and control points, in file order.
struct MapLayout {
    static constexpr const char* FileName = "Map.json";

    std::string SceneName;
    std::uint8_t GameMode = 0;
    std::vector<MapSpawnGroup> SpawnGroups;
    std::vector<MapControlPoint> ControlPoints;
    // Optional: the static geometry, the bots' interest points, a respawn camera spot per team index,
    // and the minimap's bounds on the ground plane (x and z).
    std::vector<MapBox> Geometry;
    std::vector<MapInterestPoint> InterestPoints;
    std::vector<MapPoint> RespawnCameras;
    MapPoint MinimapMin;
    MapPoint MinimapMax;

    // The spawn groups as the scene config reports them: Id = index in the file.
    std::vector<std::shared_ptr<SpawnGroupData>> SpawnGroupsData() const;

    // std::runtime_error on text that is no layout, or on a group of more than 255 points.
    static MapLayout Parse(std::string_view json, std::string sceneName);
    // `mapsDir` is the content's maps folder; throws std::runtime_error when the file is missing.
    static MapLayout Read(const std::string& mapsDir, const std::string& sceneName);
    // The sample game's matchmade maps, in index order.
    static std::span<const MapListing> Maps();
    // The app's map of a mode; empty for a mode without one.
    static std::string SceneForMode(std::uint8_t gameMode);
    // The match data's map index of that map (the client's scene number), 0 for a mode without one.
    static std::uint8_t MapIndexForMode(std::uint8_t gameMode);
    // The listed map of that index when it is one of the mode's, else the mode's app map: a match
    // whose data names another mode's map or no map plays the mode's own.
    static std::string SceneForMatch(std::uint8_t gameMode, std::uint8_t mapIndex);
};

}  // namespace fox::matchnet::match

/*
 * Builds navigation meshes from triangles with Recast and answers path queries on them with
 * Detour. Build voxelises the triangles, filters and erodes the walkable space, turns it into
 * polygons and packs those into a Detour mesh with its query. CalculatePath snaps both ends to the
 * mesh, finds a corridor of polygons and straightens it into corners. The static NavMesh functions
 * forward to one shared active mesh, which has to be set before a path can be found.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fox::engine {

namespace {

// Bounds the polygon corridor as well as the corners of one path; both buffers live on the stack.
constexpr int MaxPolys = 256;
// The size of the query's search node pool, which limits how far one search can spread.
constexpr int MaxNodes = 2048;
// Half sizes of the box searched around a path end: 2 units to each side in x and z, 4 up and
// down.
const float Extents[3] = {2.0f, 4.0f, 2.0f};

// Owns the intermediate Recast objects, so each early return in Build frees whatever was allocated
// by then.
struct RecastParts {
    rcContext ctx{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

std::shared_ptr<NavMeshData>& ActiveSlot() {
    // A function-local static is created on first use, so the order in which source files are
    // initialised does not matter.
    static std::shared_ptr<NavMeshData> active;
    return active;
}

}  // namespace

NavMeshData::~NavMeshData() {
    // The query holds a pointer to the mesh, so it goes first. Either may be null when Build gave
    // up halfway.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSource& source,
                                                const NavMeshBuildSettings& s, std::string& error) {
    const int nverts = static_cast<int>(source.vertices.size());
    const int ntris = static_cast<int>(source.indices.size() / 3);
    if (nverts == 0 || ntris == 0) {
        error = "no triangles";
        return nullptr;
    }
    // Recast reads vertices by these indices without checking them, so a bad one would read
    // outside the array.
    for (std::int32_t i : source.indices)
        if (i < 0 || i >= nverts) {
            error = "a triangle index outside the vertices";
            return nullptr;
        }
    std::vector<float> verts;
    verts.reserve(static_cast<std::size_t>(nverts) * 3);
    for (const auto& v : source.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int* tris = source.indices.data();

    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Agent sizes become voxel counts, rounded to the strict side: height and radius up, climb
    // down. The default settings give 2.0 / 0.2 = 10, 0.4 / 0.2 = 2 and 0.5 / 0.25 = 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells: with 0.25 voxels, 64 cells cover 4 square units and 400
    // cover 25.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // The grid size is derived from the bounds, so they must be filled in first.
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastParts r;
    r.solid = rcAllocHeightfield();
    if (!r.solid ||
        !rcCreateHeightfield(&r.ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "the height field could not be made";
        return nullptr;
    }
    // Zero means not walkable; the marking step only changes triangles whose slope is within the
    // limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&r.ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris, ntris, areas.data());
    if (!rcRasterizeTriangles(&r.ctx, verts.data(), nverts, tris, areas.data(), ntris, *r.solid,
                              cfg.walkableClimb)) {
        error = "the triangles could not be rasterised";
        return nullptr;
    }
    // The filters work on the solid spans and must finish before the compact field is built from
    // them.
    rcFilterLowHangingWalkableObstacles(&r.ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&r.ctx, cfg.walkableHeight, *r.solid);
    r.chf = rcAllocCompactHeightfield();
    // The order is fixed by the data: erosion keeps the agent's radius clear of walls and edges,
    // and the distance field and regions are then computed on what remains. The chain stops at the
    // first failure.
    if (!r.chf ||
        !rcBuildCompactHeightfield(&r.ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.chf) ||
        !rcErodeWalkableArea(&r.ctx, cfg.walkableRadius, *r.chf) || !rcBuildDistanceField(&r.ctx, *r.chf) ||
        !rcBuildRegions(&r.ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be made";
        return nullptr;
    }
    r.cset = rcAllocContourSet();
    r.pmesh = rcAllocPolyMesh();
    r.dmesh = rcAllocPolyMeshDetail();
    if (!r.cset || !r.pmesh || !r.dmesh ||
        !rcBuildContours(&r.ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset) ||
        !rcBuildPolyMesh(&r.ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh) ||
        !rcBuildPolyMeshDetail(&r.ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *r.dmesh)) {
        error = "the polygons could not be made";
        return nullptr;
    }
    // The steps above can succeed without producing a polygon, for example when all the triangles
    // are too steep.
    if (r.pmesh->npolys == 0) {
        error = "no walkable surface";
        return nullptr;
    }
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        // Walkable polygons move to area 0, and each polygon gets a non-zero flag because Detour's
        // default filter rejects polygons with no flags set.
        if (r.pmesh->areas[i] == RC_WALKABLE_AREA) r.pmesh->areas[i] = 0;
        r.pmesh->flags[i] = 1;
    }

    dtNavMeshCreateParams params{};
    params.verts = r.pmesh->verts;
    params.vertCount = r.pmesh->nverts;
    params.polys = r.pmesh->polys;
    params.polyAreas = r.pmesh->areas;
    params.polyFlags = r.pmesh->flags;
    params.polyCount = r.pmesh->npolys;
    params.nvp = r.pmesh->nvp;
    params.detailMeshes = r.dmesh->meshes;
    params.detailVerts = r.dmesh->verts;
    params.detailVertsCount = r.dmesh->nverts;
    params.detailTris = r.dmesh->tris;
    params.detailTriCount = r.dmesh->ntris;
    // Detour takes these in world units, not in the voxel counts used for Recast.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, r.pmesh->bmin);
    rcVcopy(params.bmax, r.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        error = "the navigation data could not be made";
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<NavMeshData> out(new NavMeshData());
    out->mesh_ = dtAllocNavMesh();
    // The mesh owns the data only once its init succeeded.
    if (!out->mesh_ || dtStatusFailed(out->mesh_->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        error = "the navigation mesh could not be made";
        return nullptr;
    }
    out->query_ = dtAllocNavMeshQuery();
    // The query needs an initialised mesh. If this fails, destroying out frees the mesh, which by
    // now also owns navData.
    if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, MaxNodes))) {
        error = "the navigation query could not be made";
        return nullptr;
    }
    return out;
}

// Searching writes to the query's node pool despite the const, so calls on the same object must
// not overlap.
void NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    path.ClearCorners();
    dtQueryFilter filter;
    const float spos[3] = {from.x, from.y, from.z};
    const float epos[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float snear[3], enear[3];
    query_->findNearestPoly(spos, Extents, &filter, &startRef, snear);
    query_->findNearestPoly(epos, Extents, &filter, &endRef, enear);
    // A reference of 0 means no polygon lay within the search box; the path stays cleared.
    if (!startRef || !endRef) return;
    dtPolyRef polys[MaxPolys];
    int npolys = 0;
    const dtStatus st = query_->findPath(startRef, endRef, snear, enear, &filter, polys, &npolys, MaxPolys);
    if (dtStatusFailed(st) || npolys == 0) return;
    float target[3] = {enear[0], enear[1], enear[2]};
    // When the corridor stops short of the end polygon, the path aims for the point of its last
    // polygon closest to the wanted end.
    if (polys[npolys - 1] != endRef) query_->closestPointOnPoly(polys[npolys - 1], enear, target, nullptr);
    float straight[MaxPolys * 3];
    int ncorners = 0;
    query_->findStraightPath(snear, target, polys, npolys, straight, nullptr, nullptr, &ncorners, MaxPolys);
    path.corners.reserve(static_cast<std::size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i)
        path.corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    // Detour reports success for partial results too, so the last polygon and the detail flag are
    // both checked. A corridor cut off at MaxPolys does not reach endRef and is partial as well.
    path.status = polys[npolys - 1] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT)
                      ? NavMeshPathStatus::PathComplete
                      : NavMeshPathStatus::PathPartial;
}

void NavMesh::SetActive(std::shared_ptr<NavMeshData> data) {
    // Drops the slot's share in the previous mesh, which lives on while others still hold it.
    ActiveSlot() = std::move(data);
}

const std::shared_ptr<NavMeshData>& NavMesh::Active() {
    return ActiveSlot();
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::int32_t /*areaMask*/,
                            NavMeshPath& path) {
    const auto& active = ActiveSlot();
    if (!active) {
        // Clearing keeps corners of an earlier query from being taken for a result.
        path.ClearCorners();
        return false;
    }
    active->CalculatePath(from, to, path);
    // A partial path also counts as found; callers that must arrive should check the status.
    return path.status != NavMeshPathStatus::PathInvalid;
}

}  // namespace fox::engine

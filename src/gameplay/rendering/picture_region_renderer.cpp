/*
 * Draws the fills, highlights and splatter animations of a picture's regions. `Init` starts a
 * build, and `Show` takes over its areas and vertices once it has completed. Changes to an area go
 * through `UpdateArea`, which rewrites its vertices in memory, sets its settled fill and notes it
 * for upload; `UpdateVertices` then sends the noted areas to the mesh. `Update` advances the
 * splatters, and `OnLayout` uploads what is pending. Drawing puts the settled fills first and the
 * mesh over them.
 */
#include "gameplay/rendering/picture_region_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"
#include "frame/framework.h"
#include "gameplay/rendering/quad_indices.h"

namespace tessaly::gameplay {
namespace {

constexpr float kSplatterStartRadius = 20;
constexpr float kSplatterOverreach = 50;
constexpr float kSplatterSpeedUpSeconds = 0.6f;
constexpr float kSplatterFadeInRate = 4;

/// Beyond this many changed quads, one upload of them all is the cheaper.
constexpr std::size_t kMaxSeparateUploads = 256;

/// Whoever clears the renderer in the middle of a build has usually stopped waiting for it, and
/// that is no unhandled error. A build that fails of itself has logged why.
Task<> ExcuseFailure(Task<> init) {
  try {
    co_await init;
  } catch (const GameViewAreaRendererException&) {
    co_return;
  }
}

}  // namespace

PictureRegionRenderer::PictureRegionRenderer(Node& node) : MeshGraphic(node) {
  // With this pivot the local origin is the lower left corner, which `OnLayout` relies on when it
  // takes zero and `_rendererSize` as the two ends of the screen rectangle.
  node.SetPivot(Anchor::kBottomLeft);
}

Task<> PictureRegionRenderer::Init(const RegionMap& regions,
                                   const content::RenderSpecification& renderSpecific,
                                   Vec2 rendererSize, RegionTextures textures,
                                   StencilPtr stencilColors, bool isV2Zip) {
  // The old build must be stopped before the new one is stored, or `Clear` would stop the new one.
  Clear();
  _loadTask = std::make_shared<AreaRendererLoadTask>(renderSpecific, rendererSize, stencilColors,
                                                     regions, isV2Zip);
  Task<> shown = Show(_loadTask, rendererSize, std::move(textures), std::move(stencilColors));
  // The detached wait swallows the renderer's own exception, while a caller that awaits the
  // returned task still receives it.
  ExcuseFailure(shown).Detach();
  return shown;
}

Task<> PictureRegionRenderer::Show(std::shared_ptr<AreaRendererLoadTask> build, Vec2 rendererSize,
                                   RegionTextures textures, StencilPtr stencilColors) {
  // `build` is held by value, so it survives a `Clear` that drops `_loadTask`. An incomplete build
  // throws before any member has been changed.
  if (co_await build->loadTask() != AreaRendererLoadState::Completed) {
    throw GameViewAreaRendererException("GameViewAreaRenderer Init Failed");
  }
  _areas = std::move(build->areas);
  _verticesToDraw = std::move(build->verticesToDraw);
  _stencilColors = std::move(stencilColors);
  // `UpdateMaterial` reads this member, so it has to be set before that call.
  _rendererSize = rendererSize;
  Log::Info("Region renderer size: ({:.2f}, {:.2f})", rendererSize.x, rendererSize.y);
  node().SetSize(rendererSize);

  UpdateMaterial(textures);
  // The settled fills are told the highest index, not the number of areas: areas 3, 7 and 5 give
  // 7.
  int largestIndex = 0;
  for (const auto& [index, area] : _areas) largestIndex = std::max(largestIndex, index);
  _settledFills.emplace(textures.stencil, textures.filled, largestIndex, rendererSize,
                        _paper ? _paper->color() : Color{});
  // The settled fills were given the paper's colour above, and stand in for it from here on.
  if (_paper) _paper->SetEnabled(false);
  build->mesh->SetVertices(_verticesToDraw);
  SetMesh(build->mesh);
}

void PictureRegionRenderer::UpdateMaterial(const RegionTextures& textures) {
  // Clamping keeps samples at one edge from picking up the opposite one.
  textures.stencil->SetWrap(WrapMode::Clamp);
  textures.stencil->SetFilter(FilterMode::Point);
  if (textures.filled) textures.filled->SetFilter(FilterMode::Bilinear);
  if (textures.grid) textures.grid->SetFilter(FilterMode::Trilinear);

  auto material = std::make_shared<Material>("region", BlendMode::Alpha,
                                             textures.filled ? "#define TEXTURED" : "");
  material->SetTexture("_StencilTex", textures.stencil);
  material->SetTexture("_FilledTex", textures.filled);
  material->SetTexture("_GridTex", textures.grid);
  material->SetFloat("_RendererWidth", _rendererSize.x);
  material->SetFloat("_RendererHeight", _rendererSize.y);
  material->SetFloat("GridScale", textures.gridScale);
  SetMaterial(std::move(material));
}

void PictureRegionRenderer::Clear() {
  // The member is emptied before `Stop` runs, so a `Clear` called from within it finds nothing
  // left to stop.
  if (_loadTask) std::exchange(_loadTask, nullptr)->Stop();
  SetMesh(nullptr);
  SetMaterial(nullptr);
  _stencilColors.reset();
  _settledFills.reset();
  if (_paper) _paper->SetEnabled(true);
  // These two lists hold pointers into `_areas`, so they are emptied before it.
  _animatedAreas.clear();
  _changedAreas.clear();
  _areas.clear();
  _verticesToDraw.clear();
}

bool PictureRegionRenderer::enableSplatterEffect() const {
  return _enableSplatterEffect && !Framework::runningOnLowEndHardware();
}

Area* PictureRegionRenderer::FindArea(const Region& region) {
  const auto found = _areas.find(region.data.index);
  return found == _areas.end() ? nullptr : &found->second;
}

void PictureRegionRenderer::FillArea(const Region& region, bool withAnimation,
                                     Vec2 fillPosInRenderer) {
  Area* area = FindArea(region);
  if (!area) return;
  area->filledOn = true;
  area->animationOn = withAnimation && enableSplatterEffect();
  // A new fill starts from nothing, whatever an earlier splatter left behind.
  area->animationRadius = area->animationAlpha = 0;
  if (area->animationOn) StartSplatter(*area, fillPosInRenderer);
  UpdateArea(*area);
}

void PictureRegionRenderer::StartSplatter(Area& area, Vec2 origin) {
  // The corners stay in stencil pixels, which are the smaller unit: the splatter runs on for a few
  // frames after it has covered the region.
  float farthest = 0;
  for (const Vec2& corner : area.box.Corners(stencilSize())) {
    farthest = std::max(farthest, Distance(origin, corner));
  }
  const float reach = farthest + kSplatterOverreach;
  // Radii are compared as squares: a farthest corner at 150 gives a reach of 200 and a `maxRadius`
  // of 40000.
  _animatedAreas.push_back(
      {.area = &area, .maxRadius = reach * reach, .radius = kSplatterStartRadius});
  // The four corners carry the same centre, so interpolating across the quad leaves it unchanged.
  for (int i = area.vertexStart; i < area.vertexEnd; ++i) _verticesToDraw[i].center = origin;
}

void PictureRegionRenderer::HighlightArea(const Region& region, bool flag) {
  Area* area = FindArea(region);
  if (!area) return;
  area->highlightOn = flag;
  UpdateArea(*area);
}

void PictureRegionRenderer::ResetFillArea() {
  for (auto& [index, area] : _areas) {
    area.filledOn = area.highlightOn = false;
    UpdateArea(area);
  }
}

void PictureRegionRenderer::AllFillImmediately() {
  // No update is needed here, because `ForceComplete` writes these areas' vertices.
  for (auto& [index, area] : _areas) area.highlightOn = false;
  ForceComplete();
}

void PictureRegionRenderer::ForceComplete() {
  for (auto& [index, area] : _areas) {
    area.filledOn = true;
    area.animationOn = false;
    UpdateArea(area);
  }
  _animatedAreas.clear();
  // This uploads at once, without waiting for the next layout. With no picture nothing has been
  // noted, so the mesh is not touched.
  UpdateVertices();
}

void PictureRegionRenderer::ShowAnimations(bool shown) {
  for (const AnimationData& animation : _animatedAreas) {
    // Hiding makes a filled area count as settled, so it shows complete. Its entry stays in the
    // list, so showing it again resumes from the current radius.
    animation.area->animationOn = shown;
    UpdateArea(*animation.area);
  }
  UpdateVertices();
}

void PictureRegionRenderer::Update() {
  std::size_t running = 0;
  for (AnimationData& animation : _animatedAreas) {
    // Running entries move down over finished ones, in order: if the second of three finishes, the
    // third goes to slot 1 and the list shrinks to two.
    if (!Advance(animation, Time::delta())) _animatedAreas[running++] = animation;
  }
  _animatedAreas.resize(running);
}

bool PictureRegionRenderer::Advance(AnimationData& animation, float dt) {
  animation.duration += dt;
  // The cubed ramp starts slowly: after 0.3 of 0.6 seconds it is 0.5, and its cube of 0.125 puts
  // the speed an eighth of the way from the minimum to the maximum.
  const float rampUp = Clamp01(animation.duration / kSplatterSpeedUpSeconds);
  animation.radius += dt * Lerp(minFillSpeed, maxFillSpeed, rampUp * rampUp * rampUp);

  Area& area = *animation.area;
  area.animationRadius = animation.radius * animation.radius;
  area.animationAlpha = Clamp01(animation.duration * kSplatterFadeInRate);
  // Both conditions are needed, since a small region can be covered before the 0.25 seconds of
  // fading in are over. `Clamp01` returns exactly 1 at its limit, so the equality holds.
  const bool finished = area.animationRadius >= animation.maxRadius && area.animationAlpha == 1;
  if (finished) area.animationOn = false;
  UpdateArea(area);
  return finished;
}

void PictureRegionRenderer::OnLayout() {
  // The material is set together with the mesh at the end of `Show`, so without it there is
  // nothing to upload to.
  if (!material()) return;
  UpdateVertices();
  material()->SetFloat("screenHeight", Stage::Get().screenSize().y);
  material()->SetVector("screenMin", node().ToWorld(Vec2(0)));
  material()->SetVector("screenMax", node().ToWorld(_rendererSize));
}

void PictureRegionRenderer::Draw(Batcher& batcher, const DrawState& state) {
  if (!_settledFills) return;
  _settledFills->Draw(batcher, state);
  MeshGraphic::Draw(batcher, state);
}

void PictureRegionRenderer::UpdateArea(const Area& area) {
  for (int i = area.vertexStart; i < area.vertexEnd; ++i) {
    RegionVertex& vertex = _verticesToDraw[i];
    vertex.pos.z = area.filledOn || area.highlightOn;
    vertex.controlParam = Vec3(area.filledOn, area.animationOn, area.highlightOn);
    vertex.animationState = {area.animationRadius, area.animationAlpha};
  }
  const bool settled = area.filledOn && !area.animationOn;
  // The first vertex's `apply` stands for the whole area, which therefore needs at least one
  // vertex. Multiplying by 0 takes the fill away again when the area is reset or animated.
  _settledFills->Set(area.box.index, _verticesToDraw[area.vertexStart].apply * (settled ? 1 : 0));
  // The list stops growing at 257 entries, one over the limit, which is how `UpdateVertices` knows
  // to upload everything. An area noted twice is merely sent twice.
  if (_changedAreas.size() <= kMaxSeparateUploads) _changedAreas.push_back(&area);
}

void PictureRegionRenderer::UpdateVertices() {
  if (_changedAreas.size() > kMaxSeparateUploads) {
    mesh()->SetVertices(_verticesToDraw);
  } else {
    for (const Area* area : _changedAreas) {
      // Only `kQuadCorners` vertices are sent for an area, so its range must be a single quad.
      mesh()->SetVertices(std::span(_verticesToDraw).subspan(area->vertexStart, kQuadCorners),
                          area->vertexStart);
    }
  }
  _changedAreas.clear();
}

}  // namespace tessaly::gameplay

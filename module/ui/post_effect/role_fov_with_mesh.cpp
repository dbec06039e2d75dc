/*
 * Sweeps rays from the left edge of the view to the right and joins the points they reach into a
 * triangle fan. LateUpdate stores the position first, and all casts and corner searches measure
 * from that copy. DrawFieldOfView compares each ray with the one before it and adds extra points
 * where the obstacle or its face changes. BuildMesh then joins neighbouring points, so viewPoints
 * must stay in sweep order. viewHit and edgeHit are scratch buffers that the next cast overwrites.
 */
#include "module/ui/post_effect/role_fov_with_mesh.h"

#include <climits>
#include <cmath>

#include "engine/content/shader.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/physics/physics3d.h"
#include "module/ui/post_effect/uniforms.h"

namespace PostEffect {

using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.0174532924f;
// Compared with squared lengths, so it stands for a distance of about 0.00001.
constexpr float kZeroSqr = 9.99999944e-11f;

bool isZero(const Vector3& v) { return v.sqrMagnitude() < kZeroSqr; }

// Rounded to the nearest integer, halves to even; a product that is not a number casts no ray.
int stepCountOf(float viewAngle, float meshResolution) {
  // An angle of 5 with a resolution of 0.5 gives 2.5 and so 2 steps; an angle of 7 gives 3.5 and
  // so 4.
  double product = std::nearbyint(double(viewAngle) * double(meshResolution));
  if (std::isnan(product)) return -1;
  // One below the largest int, so that the ray loop, which runs while i <= stepCount, can end
  // without overflowing i.
  if (product >= double(INT_MAX)) return INT_MAX - 1;
  if (product <= double(INT_MIN)) return INT_MIN;
  return int(product);
}

}  // namespace

RoleFovWithMesh::RoleFovWithMesh() : vertices(1500), triangles(4500), edgeHit(5), viewHit(5) {
  viewPoints.reserve(1500);
}

void RoleFovWithMesh::setViewRadius(float radius) {
  _viewRadius = radius;
  engine::Shader::SetGlobalFloat(Uniforms::attenDisID, radius);
}

// Angles run from +Z towards +X: 0 gives (0, 0, 1) and 90 gives (1, 0, 0). The result has length
// one, so multiplying it by a distance lands exactly that far away.
Vector3 RoleFovWithMesh::DirFromAngle(float angleInDegrees) {
  float a = angleInDegrees * kDegToRad;
  return {std::sin(a), 0.0f, std::cos(a)};
}

void RoleFovWithMesh::Awake() {
  viewMeshFilter = GetComponent<engine::MeshFilter>();
  sceneColliderData.InitData(SceneColliderType::Box);
  engine::Mesh* mesh = engine::Mesh::Create();
  mesh->setName("View Mesh");
  mesh->MarkDynamic();
  viewMesh = mesh;
  if (auto* filter = viewMeshFilter.tryGet()) filter->sharedMesh = mesh;
}

// The radius configured on the component reaches the shaders before the first frame, not
// only when it is set again later.
void RoleFovWithMesh::Start() { engine::Shader::SetGlobalFloat(Uniforms::attenDisID, _viewRadius); }

void RoleFovWithMesh::LateUpdate() {
  // Must come before DrawFieldOfView, because ViewCast, FindEdge and edgeFrom read curPos and not
  // the transform.
  curPos = transform()->position();
  DrawFieldOfView();
  // lastPos moves only when the position is published, so steps too small to count add up until
  // they pass the threshold.
  if ((lastPos - curPos).sqrMagnitude() >= kZeroSqr) {
    engine::Shader::SetGlobalVector(Uniforms::localPlayerWorldPosID,
                                    engine::Vector4(curPos.x, curPos.y, curPos.z, 0.0f));
    lastPos = curPos;
  }
}

RoleFovWithMesh::ViewCastInfo RoleFovWithMesh::ViewCast(float globalAngle) {
  Vector3 direction = DirFromAngle(globalAngle);
  int count = engine::Physics::RaycastNonAlloc(curPos, direction, viewHit, _viewRadius, obstacleMask.value);
  // A miss still yields a point, at full radius, which draws the outer rim of the view.
  if (count == 0)
    return {false, curPos + direction * _viewRadius, _viewRadius, globalAngle, emptyHit.collider, emptyHit.normal};
  // The hits are not taken to be sorted, so the nearest is searched for; on a tie the earlier one
  // stays.
  int nearest = 0;
  float nearestSqr = (viewHit[0].point - curPos).sqrMagnitude();
  for (int k = 1; k < count; ++k) {
    float sqr = (viewHit[std::size_t(k)].point - curPos).sqrMagnitude();
    if (sqr < nearestSqr) nearest = k, nearestSqr = sqr;
  }
  const auto& hit = viewHit[std::size_t(nearest)];
  return {true, hit.point, hit.distance, globalAngle, hit.collider, hit.normal};
}

void RoleFovWithMesh::DrawFieldOfView() {
  // With an angle of 90 and a resolution of 0.5 there are 45 steps of 2 degrees, hence 46 rays
  // from heading - 45 to heading + 45.
  int stepCount = stepCountOf(viewAngle, meshResolution);
  // A fan of no steps is the one ray at its left edge.
  float stepAngle = stepCount == 0 ? 0.0f : viewAngle / float(stepCount);
  float heading = transform()->eulerAngles().y;
  viewPoints.clear();
  for (int i = 0; i <= stepCount && stepCount >= 0; ++i) {
    float angle = heading - viewAngle / 2.0f + stepAngle * float(i);
    ViewCastInfo now = ViewCast(angle);
    ViewCastInfo old = oldViewCast;
    // oldViewCast still holds the last ray of the previous frame when i is 0, so the first ray is
    // compared with nothing.
    if (i > 0) {
      if (!old.hit) oldEdgePos = Vector3::zero();
      engine::Collider* oldCollider = old.collider.tryGet();
      if (oldCollider != now.collider.tryGet()) {
        handleObstacleChange(old, now);
      } else if (oldCollider != nullptr && (old.normal - now.normal).sqrMagnitude() >= kZeroSqr) {
        // The ray moved onto another face of the same obstacle.
        Vector3 edge = FindEdge(oldCollider->gameObject(), old.point);
        viewPoints.push_back(old.point);
        viewPoints.push_back(edge);
      }
    }
    if (!isZero(now.point)) viewPoints.push_back(now.point);
    oldViewCast = now;
  }
  BuildMesh();
}

void RoleFovWithMesh::handleObstacleChange(const ViewCastInfo& old, const ViewCastInfo& now) {
  float m = (now.point - curPos).sqrMagnitude();
  float n = (old.point - curPos).sqrMagnitude();
  Vector3 edge, direction;
  engine::Collider* recastCollider = nullptr;
  float length = 0.0f;
  bool newSide;  // the edge belongs to the new ray's obstacle
  if (old.hit && now.hit) {
    // The nearer obstacle hides the farther one, so its corner bounds the view. With the old hit
    // at 3 and the new at 5, n is 9 and m is 25, so the old side is used; a radius of 10 then
    // leaves a length of 7.
    newSide = m < n;
    const ViewCastInfo& near = newSide ? now : old;
    edge = FindEdge(near.collider->gameObject(), near);
    recastCollider = near.collider.tryGet();
    length = _viewRadius - near.dst;
    direction = (edge - curPos).normalized();
  } else if (old.hit) {
    newSide = false;
    edge = FindEdge(old.collider->gameObject(), old);
    recastCollider = old.collider.tryGet();
    direction = (old.point - curPos).normalized();
    length = _viewRadius - old.dst;
    oldEdgePos = edge;
  } else if (now.hit) {
    newSide = true;
    edge = FindEdge(now.collider->gameObject(), now);
    recastCollider = now.collider.tryGet();
    direction = (now.point - curPos).normalized();
    length = _viewRadius - now.dst;
  } else {
    return;
  }

  // Looks past the corner for what lies behind it. This overwrites viewHit, but old and now carry
  // their own copies of the earlier results.
  int count = engine::Physics::RaycastNonAlloc(edge, direction, viewHit, length, obstacleMask.value);
  Vector3 farPoint;
  // If nothing but the near obstacle itself is met, the view past the corner is open up to the
  // rim.
  if (count == 0 || (count == 1 && viewHit[0].collider.tryGet() == recastCollider)) {
    farPoint = curPos + (edge - curPos).normalized() * _viewRadius;
  } else {
    int farthest = 0;
    for (int k = 1; k < count; ++k)
      if (viewHit[std::size_t(k)].distance > viewHit[std::size_t(farthest)].distance) farthest = k;
    farPoint = viewHit[std::size_t(farthest)].point;
  }

  // The order follows the sweep. Moving onto a nearer obstacle, the fan reaches the far point and
  // then steps in to the edge; moving off one, it goes from the edge out to the far point.
  if (newSide) {
    Vector3 first = !old.hit ? old.point : (isZero(oldEdgePos) ? old.point : oldEdgePos);
    viewPoints.insert(viewPoints.end(), {first, farPoint, edge, now.point});
  } else {
    viewPoints.insert(viewPoints.end(), {old.point, edge, farPoint, now.point});
  }
}

Vector3 RoleFovWithMesh::FindEdge(engine::GameObject* object, const ViewCastInfo& castInfo) {
  const auto* corners = sceneColliderData.GetCorners(object);
  // An obstacle without recorded corners bends the view at its hit point, as a hidden
  // corner does, instead of at the world origin.
  if (corners == nullptr) return {castInfo.point.x, curPos.y, castInfo.point.z};
  Vector3 v = castInfo.point - curPos;
  // Reflects the ray at the face, so the corner on the side the ray slants towards wins. From the
  // origin, a hit at (3, 0, 4) with normal (0, 0, -1) gives the mirror point (6, 0, 0); leaving
  // height aside, a corner at x 5, z 4 (squared distance 17) beats one at x 1, z 4 (41).
  Vector3 mirror = castInfo.point + v - castInfo.normal * (2.0f * Vector3::Dot(v, castInfo.normal));
  Vector3 best;
  float bestSqr = 0.0f;
  for (std::size_t k = 0; k < corners->size(); ++k) {
    float sqr = ((*corners)[k] - mirror).sqrMagnitude();
    if (k == 0 || sqr < bestSqr) best = (*corners)[k], bestSqr = sqr;
  }
  return edgeFrom(object, best, castInfo.point);
}

// Used between two faces of one obstacle; takes the corner nearest to the hit point, without
// reflection.
Vector3 RoleFovWithMesh::FindEdge(engine::GameObject* object, const Vector3& hitPoint) {
  const auto* corners = sceneColliderData.GetCorners(object);
  if (corners == nullptr) return {hitPoint.x, curPos.y, hitPoint.z};
  Vector3 best;
  float bestSqr = 0.0f;
  for (std::size_t k = 0; k < corners->size(); ++k) {
    float sqr = ((*corners)[k] - hitPoint).sqrMagnitude();
    if (k == 0 || sqr < bestSqr) best = (*corners)[k], bestSqr = sqr;
  }
  return edgeFrom(object, best, hitPoint);
}

// The corner at the role's height, or the hit point there when the corner is missing, out
// of reach or hidden behind another obstacle.
Vector3 RoleFovWithMesh::edgeFrom(engine::GameObject* object, const Vector3& best, const Vector3& hitPoint) {
  const Vector3 fallback{hitPoint.x, curPos.y, hitPoint.z};
  // The distance includes height, as corners lie at the top of their box: with a radius of 5, a
  // corner 4 away and 4 higher gives 32 > 25 and is out of reach.
  if (isZero(best) || (best - curPos).sqrMagnitude() > _viewRadius * _viewRadius) return fallback;
  Vector3 toRole = curPos - best;
  int count =
      engine::Physics::RaycastNonAlloc(best, toRole.normalized(), edgeHit, toRole.magnitude(), obstacleMask.value);
  for (int k = 0; k < count; ++k) {
    engine::Collider* collider = edgeHit[std::size_t(k)].collider.tryGet();
    // Hits on the corner's own object are ignored, since the cast starts on it.
    if (collider != nullptr && collider->gameObject() != object) return fallback;
  }
  return {best.x, curPos.y, best.z};
}

void RoleFovWithMesh::BuildMesh() {
  const std::size_t n = viewPoints.size();
  vertices.resize(n + 1);
  // Vertex 0 is the role itself, so n points make n - 1 triangles: 4 points give 5 vertices and
  // the triangles (0,1,2), (0,2,3) and (0,3,4).
  triangles.resize(n > 1 ? (n - 1) * 3 : 0);
  vertices[0] = Vector3::zero();
  for (std::size_t j = 0; j < n; ++j) {
    vertices[j + 1] = transform()->InverseTransformPoint(viewPoints[j]);
    if (j + 1 < n) {
      triangles[3 * j] = 0;
      triangles[3 * j + 1] = int(j + 1);
      triangles[3 * j + 2] = int(j + 2);
    }
  }
  engine::Mesh* mesh = viewMesh.tryGet();
  if (mesh == nullptr) return;
  // The old indices go first, as they could point past a shorter vertex list; the new vertices are
  // set before the triangles that refer to them.
  mesh->Clear();
  mesh->vertices = vertices;
  mesh->SetTriangles(triangles, 0);
  mesh->RecalculateNormals();
}

}  // namespace PostEffect

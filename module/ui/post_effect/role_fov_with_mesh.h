#pragma once
// The field of view of a game character: every frame, after all frame updates, a fan of
// horizontal rays around the character's heading is cast against the obstacle layers, the
// places where the fan passes an obstacle's corner are refined from the obstacle corners,
// and the visible area is rebuilt as a triangle-fan mesh in the character's local space.
// It also publishes the view radius ("_AttenDis") and the character's world position
// ("_localPlayerWorldPos") for the shaders that fade what lies outside the view.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "module/ui/post_effect/scene_collider_data.h"

namespace PostEffect {

class RoleFovWithMesh : public engine::Behaviour {
 public:
  struct ViewCastInfo {
    bool hit = false;
    engine::Vector3 point;
    float dst = 0.0f;
    float angle = 0.0f;
    engine::Ref<engine::Collider> collider;
    engine::Vector3 normal;
  };
  struct EdgeInfo {
    engine::Vector3 pointA;
    engine::Vector3 pointB;
  };

  float _viewRadius = 0.0f;
  float viewAngle = 0.0f;
  engine::LayerMask obstacleMask;
  float meshResolution = 0.0f;
  engine::Ref<engine::MeshFilter> viewMeshFilter;
  engine::Ref<engine::Mesh> viewMesh;
  SceneColliderData sceneColliderData;
  engine::RaycastHit emptyHit;
  engine::Vector3 curPos;
  engine::Vector3 oldEdgePos;
  engine::Vector3 lastPos;
  std::vector<engine::Vector3> viewPoints;
  ViewCastInfo oldViewCast;
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<engine::RaycastHit> edgeHit;
  std::vector<engine::RaycastHit> viewHit;

  RoleFovWithMesh();

  float viewRadius() const { return _viewRadius; }
  // Also sets the global "_AttenDis" at once.
  void setViewRadius(float radius);

  static engine::Vector3 DirFromAngle(float angleInDegrees);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  ViewCastInfo ViewCast(float globalAngle);
  void DrawFieldOfView();
  void handleObstacleChange(const ViewCastInfo& old, const ViewCastInfo& now);
  engine::Vector3 FindEdge(engine::GameObject* object, const ViewCastInfo& castInfo);
  engine::Vector3 FindEdge(engine::GameObject* object, const engine::Vector3& hitPoint);
  engine::Vector3 edgeFrom(engine::GameObject* object, const engine::Vector3& best, const engine::Vector3& hitPoint);
  void BuildMesh();
};

}  // namespace PostEffect

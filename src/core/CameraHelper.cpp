/*
 * Keeps the main camera and four sizes derived from it in one per-world record. Storing a camera
 * fills the record; the accessors return references into it, so a later change of the camera's
 * size or aspect shows only once the camera is stored again, while the two queries that take a
 * camera compute afresh on each call.
 */
#include "core/CameraHelper.h"

#include "core/WorldStatic.h"

namespace Drovik {

struct CameraHelper::State {
    engine::Ref<engine::Camera> mainCam;
    float height = 0, halfHeight = 0, width = 0, halfWidth = 0;
};

CameraHelper::State& CameraHelper::GetState() { return WorldStatic<State>(); }

void CameraHelper::SetMainCam(engine::Camera* camera) {
    State& s = GetState();
    s.mainCam = camera;
    s.halfHeight = camera ? camera->orthographicSize : 0.0f;
    s.height = 2 * s.halfHeight;
    // Orthographic size 5 at aspect 1.6 gives a half width of 8 and a width of 16.
    s.halfWidth = camera ? camera->orthographicSize * camera->aspect() : 0.0f;
    s.width = 2 * s.halfWidth;
}

engine::Ref<engine::Camera>& CameraHelper::MainCam() { return GetState().mainCam; }
float& CameraHelper::MainCamHeight() { return GetState().height; }
float& CameraHelper::MainCamHalfHeight() { return GetState().halfHeight; }
float& CameraHelper::MainCamWidth() { return GetState().width; }
float& CameraHelper::MainCamHalfWidth() { return GetState().halfWidth; }

float CameraHelper::GetCamHeight(const engine::Camera* camera) { return camera ? camera->orthographicSize * 2 : 0.0f; }

float CameraHelper::GetCamWidth(const engine::Camera* camera) {
    return camera ? camera->orthographicSize * camera->aspect() * 2 : 0.0f;
}

}  // namespace Drovik

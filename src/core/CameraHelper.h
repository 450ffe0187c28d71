#pragma once
#include "engine/Camera.h"
#include "engine/Ref.h"

namespace Drovik {

/// The main camera and its world-space size, cached once at start-up (the event controller
/// hands the camera over) so that other code need not ask the camera again. The values are
/// plain, writable state of the running world.
class CameraHelper {
public:
    /// Stores the camera and derives its metrics from its orthographic size and aspect ratio;
    /// without a camera the metrics read 0.
    static void SetMainCam(engine::Camera* camera);

    static engine::Ref<engine::Camera>& MainCam();
    static float& MainCamHeight();
    static float& MainCamHalfHeight();
    static float& MainCamWidth();
    static float& MainCamHalfWidth();

    /// 2 × orthographic size; 0 without a camera.
    static float GetCamHeight(const engine::Camera* camera);
    /// 2 × orthographic size × aspect ratio; 0 without a camera.
    static float GetCamWidth(const engine::Camera* camera);

private:
    struct State;
    static State& GetState();
};

}  // namespace Drovik

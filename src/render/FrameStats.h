#pragma once

namespace render {

// What one frame cost the GPU side.
struct FrameStats {
  int drawCalls = 0;
  int instances = 0;        // shapes drawn, every pass together
  int shadowInstances = 0;  // of those, the shapes drawn into the shadow map
  int staticBatches = 0;    // groups of standing shapes kept on the GPU
  int cameras = 0;
};

}  // namespace render

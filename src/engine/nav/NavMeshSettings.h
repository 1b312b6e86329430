#pragma once
#include "engine/core/Math.h"

namespace engine {

// How the navigation mesh is built and how agents are simulated. The mesh is cut for one
// agent size (radius, height, climb); agents of other sizes only differ in avoidance.
struct NavMeshSettings {
  float cellSize = 0.15f;      // horizontal voxel size
  float cellHeight = 0.02f;    // vertical voxel size: the mesh lies up to this above the floor
  float agentRadius = 0.3f;    // clearance kept from walls and obstacles
  float agentHeight = 1.8f;    // obstacles lower than this above a floor block it
  float agentMaxClimb = 0.3f;  // steps up to this height are walkable
  float agentMaxSlope = 45.0f; // degrees
  int tileSize = 16;           // cells per tile side; a change rebuilds only the tiles it touches
  int minRegionArea = 16;      // cells: smaller islands are dropped
  int mergeRegionArea = 400;   // cells: smaller regions merge into neighbours
  float maxEdgeLength = 6.0f;
  float maxSimplificationError = 1.3f;
  float detailSampleDistance = 0.6f;
  float detailSampleMaxError = 0.05f;
  // A moved source is rebuilt once its transform has stayed still this long (real seconds),
  // so a piece of furniture carried around does not rebuild the mesh every frame.
  float settleSeconds = 0.25f;
  // Tiles rebuilt per frame at most once the mesh exists (0: no limit), so that a change
  // spreads over a few frames instead of stalling one. The first build is never limited.
  int maxTilesPerFrame = 4;
  // Half size of the box searched for the nearest mesh point of a position or destination.
  Vector3 queryExtents{2.0f, 2.5f, 2.0f};
  // Crowd: the agent radius its neighbour grid is cut for (cells two and a half times it,
  // about as wide as the usual agent looks around, so a search covers a few cells a side;
  // any agent size is found). And the agent slots made at first (the crowd grows as needed).
  float maxAgentRadius = 0.4f;
  int initialAgentCapacity = 32;
  int maxTiles = 1024;
};

}  // namespace engine

/*
 * Turns each brush call into one call of `applyBrush`, with the centre converted to the volume's
 * own vector type. The methods differ in the kind of brush and in which arguments they fill with
 * 0. All of them pass the same `state_`, which holds a plain pointer to the volume.
 */
#include "GameplaySmoothTerrainVolumeEditor.h"

#include "VectorConversion.h"

namespace orvalis {

void GameplaySmoothTerrainVolumeEditor::addMaterial(const gameplay::Vector3& centre, float radius, uint32_t material,
                                                    float strength, float intensity) {
    applyBrush(fromEngine(centre), state_, radius, material, BrushKind::AddMaterial, strength, intensity, 0);
}

void GameplaySmoothTerrainVolumeEditor::subtractMaterial(const gameplay::Vector3& centre, float radius, float strength,
                                                         float intensity) {
    // This brush takes no material from the caller, so 0 fills that place.
    applyBrush(fromEngine(centre), state_, radius, 0, BrushKind::SubtractMaterial, strength, intensity, 0);
}

void GameplaySmoothTerrainVolumeEditor::applyPaint(const gameplay::Vector3& centre, float radius, uint32_t material,
                                                   float strength, float intensity) {
    applyBrush(fromEngine(centre), state_, radius, material, BrushKind::Paint, strength, intensity, 0);
}

void GameplaySmoothTerrainVolumeEditor::smooth(const gameplay::Vector3& centre, float radius, float strength,
                                               float intensity, float smoothingOffset) {
    // Only this brush passes on a smoothing offset; the other three give 0.
    applyBrush(fromEngine(centre), state_, radius, 0, BrushKind::Smooth, strength, intensity, smoothingOffset);
}

} // namespace orvalis

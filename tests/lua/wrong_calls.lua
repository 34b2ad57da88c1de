cubes:setVoxel(5, 5, 5, red)
editor:addMaterial(Vector3.new(4, 4, 4), 3, 0, 100, 1)
local cubesModel, terrainModel = assert(firstModel(cubes)), assert(firstModel(terrain))
local light, white = cubes:getVolumeForLua(0), Vector4.new(1, 1, 1, 1)
local caster, loader = GameplayRaycasting.new(), GameplayVolumeSerialisation.new()

local function noMatch(name) return "lua_Gameplay" .. name .. " - Failed to match the given parameters to a valid function signature." end
local function noConversion(number, class) return ("Failed to convert parameter %d to type '%s'."):format(number, class) end

-- Each handler with arguments that it would take. Every one of them is then spoilt in turn.
local handlers = {
    {"ColouredCubesVolume_getRootNodeForLua", cubes.getRootNodeForLua, {cubes, 0}},
    {"ColouredCubesVolume_getVolumeForLua", cubes.getVolumeForLua, {cubes, 0}},
    {"ColouredCubesVolume_getVoxel", cubes.getVoxel, {cubes, 5, 5, 5}},
    {"ColouredCubesVolume_markRegionAsModified", cubes.markRegionAsModified, {cubes, 0, 0, 0, 9, 9, 9}},
    {"ColouredCubesVolume_performUpdate", cubes.performUpdate, {cubes, origin, 0}},
    {"ColouredCubesVolume_setVoxel", cubes.setVoxel, {cubes, 5, 5, 5, white, true}, optional = 1},
    {"ColouredCubesVolume_static_castControlToSliderHack", toSlider, {{}}},
    {"ColouredCubesVolume_static_create", Cubes.create, {0, 0, 0, 9, 9, 9, 0, 4}},
    {"SmoothTerrainVolume_getRootNodeForLua", terrain.getRootNodeForLua, {terrain, 0}},
    {"SmoothTerrainVolume_getVolumeForLua", terrain.getVolumeForLua, {terrain, 0}},
    {"SmoothTerrainVolume_performUpdate", terrain.performUpdate, {terrain, origin, 0}},
    {"SmoothTerrainVolume_static_create", Smooth.create, {0, 0, 0, 9, 9, 9, 0, 4}},
    {"SmoothTerrainVolumeEditor__init", Editor.new, {terrain}},
    {"SmoothTerrainVolumeEditor__gc", editor.__gc, {editor}},
    {"SmoothTerrainVolumeEditor_addMaterial", editor.addMaterial, {editor, origin, 9, 1, 9, 9}},
    {"SmoothTerrainVolumeEditor_applyPaint", editor.applyPaint, {editor, origin, 9, 1, 9, 9}},
    {"SmoothTerrainVolumeEditor_smooth", editor.smooth, {editor, origin, 9, 1, 1, 0}},
    {"SmoothTerrainVolumeEditor_subtractMaterial", editor.subtractMaterial, {editor, origin, 9, 9, 9}},
    {"Raycasting__init", GameplayRaycasting.new, {}},
    {"Raycasting__gc", caster.__gc, {caster}},
    {"Raycasting_static_gameplayRaycast", raycast, {cubes, ray, 1, origin}},
    {"VolumeSerialisation__init", GameplayVolumeSerialisation.new, {}},
    {"VolumeSerialisation__gc", loader.__gc, {loader}},
    {"VolumeSerialisation_static_gameplayLoadData", loadData, {zeros(), cubes}},
}
for _, case in ipairs(handlers) do
    local name, handler, good = table.unpack(case)
    local fewest = #good - (case.optional or 0)
    local wrongCount = ("Invalid number of parameters (expected %s)."):format(case.optional and "5 or 6" or #good)
    expect(errorOf(handler, table.unpack(good, 1, #good + 1)), wrongCount)
    if fewest > 0 then expect(errorOf(handler, table.unpack(good, 1, fewest - 1)), wrongCount) end
    for index, value in ipairs(good) do
        for _, wrong in ipairs{light, type(value) == "string" and 3 or "3"} do
            local arguments = {table.unpack(good)}
            arguments[index] = wrong
            expect(errorOf(handler, table.unpack(arguments)), noMatch(name))
        end
    end
end

expect(errorOf(cubes.setVoxel, cubes, 5, 5, 5, white, nil), noMatch "ColouredCubesVolume_setVoxel")
expect(errorOf(cubes.setVoxel, cubes, 5, 5, 5, {white}), noMatch "ColouredCubesVolume_setVoxel")
expect(errorOf(cubes.setVoxel, cubes, 5, 5, 5, nil), noConversion(4, "Vector4"))
expect(errorOf(cubes.setVoxel, cubes, 5, 5, 5, origin), noConversion(4, "Vector4"))
expect(errorOf(cubes.performUpdate, terrain, nil, 0), noConversion(1, "Vector3")) -- The object is looked at last.
expect(errorOf(editor.smooth, editor, io.stdout, 9, 1, 1, 0), noConversion(1, "Vector3"))
expect(errorOf(toSlider, origin), noConversion(1, "Control"))
expect(errorOf(raycast, cubes, nil, 1, origin), noMatch "Raycasting_static_gameplayRaycast")
expect(errorOf(raycast, terrain, ray, 1, red), noMatch "Raycasting_static_gameplayRaycast")

local function withLength(length, table) return setmetatable(table, {__len = function() return length end}) end
local noVolumes = {nil, origin, {}, {1, terrain}, {terrain, cubes}, withLength(0, {terrain}), withLength(nan, {terrain})}
for index = 1, 7 do
    local volume = noVolumes[index]
    expect(errorOf(Editor.new, volume), noConversion(1, "GameplaySmoothTerrainVolume"))
    expect(errorOf(raycast, volume, ray, 1, origin), noMatch "Raycasting_static_gameplayRaycast")
    expect(errorOf(loadData, "missing.vol", volume), noMatch "VolumeSerialisation_static_gameplayLoadData")
end
expect(errorOf(Editor.new, cubes), noConversion(1, "GameplaySmoothTerrainVolume"))
assert(Editor.new(withLength(2 ^ 60, {terrain})) and Editor.new(withLength(1, {terrain, cubes})))

-- Lua's own argument errors.
expectError("GameplayColouredCubesVolume expected, got userdata", cubes.getVoxel, terrain, 0, 0, 0)
expectError("GameplayRaycasting expected, got userdata", caster.__gc, loader)
for _, number in ipairs{nan, math.huge, -math.huge, 2 ^ 32 + 5, 2 ^ 31, -2 ^ 31 - 1} do
    expectError("bad argument #2", cubes.setVoxel, cubes, number, 5, 5, white)
    expectError("bad argument #4", cubes.getVoxel, cubes, 5, 5, number)
    expectError("bad argument #7", cubes.markRegionAsModified, cubes, 0, 0, 0, 9, 9, number)
    expectError("bad argument #1", Cubes.create, number, 0, 0, 9, 9, 9, 0, 4)
    -- Numbers that are dropped can be anything.
    assert(cubes:getRootNodeForLua(number) and Smooth.create(0, 0, 0, 1, 1, 1, number, 4):getVolumeForLua(number))
end
for _, number in ipairs{nan, math.huge, -4, 2 ^ 32 + 2} do
    expectError("bad argument #8", Smooth.create, 0, 0, 0, 9, 9, 9, 0, number)
end
for _, material in ipairs{4, 3.7, -1, 2 ^ 32 + 1, nan} do
    expectError("bad argument #4", editor.addMaterial, editor, origin, 9, material, 9, 9)
    expectError("bad argument #4", editor.applyPaint, editor, origin, 9, material, 9, 9)
end

-- Nothing was written, and nothing was marked.
expect(text(cubes:getVoxel(5, 5, 5)), "1 0 0")
expect(firstModel(cubes), cubesModel)
expect(firstModel(terrain), terrainModel)

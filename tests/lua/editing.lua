local function indexCount(model) return model:getMesh():getPart(0):getIndexCount() end

local function cast(volume, from, direction, distance)
    local result = Vector3.new(-1, -1, -1)
    local hit = raycast(volume, Ray.new(Vector3.new(table.unpack(from)), Vector3.new(table.unpack(direction))), distance, result)
    assert(hit or text(result) == "-1 -1 -1", "a miss must leave the result alone")
    return hit and text(result)
end

-- Single voxels. A change shows only once it is marked.
cubes:setVoxel(2.9, 3, 4, Vector4.new(1, 0, 0.5, 1))
expect(text(cubes:getVoxel(2, 3, 4)), text(Vector3.new(1, 0, 8 / 15)))
expect(indexCount(firstModel(cubes)), 36)
cubes:setVoxel(5, 5, 5, red, false)
expect(indexCount(firstModel(cubes)), 36)
cubes:markRegionAsModified(5, 5, 5, 5, 5, 5)
local model = firstModel(cubes)
expect(indexCount(model), 72)
expect(model:getMesh():getVertexFormat():getVertexSize(), 16)

-- Outside the region nothing is written, but the nodes next to it are still rebuilt.
cubes:setVoxel(-1, 0, 0, red)
expect(cubes:getVoxel(-1, 0, 0):w(), 0)
assert(firstModel(cubes) ~= model)

-- Loading: x is fastest, voxels are little-endian, and the first goes to the lower corner.
local small = Cubes.create(-5, 10, 0, -4, 11, 0, 0, 4)
loadData(writeFile("small.vol", "??????\15\240\240\240\0\255\0\0"), small)
expect(text(small:getVoxel(-5, 10, 0)) .. ", " .. text(small:getVoxel(-4, 10, 0)) .. ", " .. text(small:getVoxel(-5, 11, 0)),
       "1 0 0, 0 1 0, 0 0 1")
loadData(writeFile("floor.vol", "header" .. (("\0\0\255\0"):rep(15 * 5) .. ("\0"):rep(4 * 15 * 10)):rep(15)), {terrain})
expect(firstModel(terrain):getMesh():getVertexFormat():getVertexSize(), 44)

-- Rays. The distance is in voxels, however long the direction is.
for _, case in ipairs{
    {{5, 30, 5}, {0, -1e-30, 0}, 40, "5 5 5", "5 4 5"},
    {{5, 30, 5}, {0, -1e30, 0}, 24, false, false},
    {{5, 30, 5}, {0, 3, 0}, -40, "5 5 5", "5 4 5"},
    {{5, 30, 5}, {0, -1, 0}, math.huge, "5 5 5", "5 4 5"},
    {{5, 1e20, 5}, {0, 1, 0}, -math.huge, "5 5 5", "5 4 5"},
    {{5, 30, 5}, {0, 1, 0}, math.huge, false, false},
    {{5, 30, 5}, {0, -1, 0}, nan, false, false},
    {{5, 30, 5}, {nan, -1, 0}, 40, false, false},
    {{2.2, 3, 4}, {0, -1, 0}, 0, "2 3 4", false},
} do
    expect(cast(cubes, case[1], case[2], case[3]), case[4])
    expect(cast(terrain, case[1], case[2], case[3]), case[5])
end

-- The brushes, judged by where the surface ends up.
local function surface() return cast(terrain, {7, 30, 7}, {0, -1, 0}, 40) end
local centre = Vector3.new(7, 5, 7)
editor:addMaterial(centre, 3, 1, 100, 2)
expect(surface(), "7 8 7")
local unpainted = firstModel(terrain)
editor:applyPaint(centre, 6, 3, 100, 2)
assert(firstModel(terrain) ~= unpainted)
expect(surface(), "7 8 7")
editor:smooth(centre, 4, 4, 1, 0)
expect(surface(), "7 7.5 7")
editor:subtractMaterial(centre, 3, 100, 2)
expect(surface(), "7 1 7")
editor:smooth(centre, math.huge, 0, 0, -255)
expect(surface(), false)
expect(firstModel(terrain), nil)

-- A form's controls have to be cast before they have a value.
local form = Form.create("Form", 0, 0)
form:addControl(Slider.create("slider", "", 0, 10))
form:addControl(Label.create("label", ""))
local control = form:getControl("slider")
expect(control.getValue, nil)
toSlider(control):setValue(99)
expect(toSlider{control}:getValue(), 10)
expect(toSlider(control), control)
expect(toSlider(form:getControl("label")) or toSlider(nil) or toSlider{} or toSlider{7, control}, nil)

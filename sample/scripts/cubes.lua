-- The coloured-cubes landscape, edited a voxel at a time.
local island = require "scripts.island"
local scenery = require "scripts.scenery"

local volume = island.load(GameplayColouredCubesVolume, "cubes.vol", require "scripts.generate_cubes")
local shading = Material.load("res/Orvalis.material")

local colours = {
    {name = "red", value = Vector4.new(0.9, 0.15, 0.1, 1)},
    {name = "yellow", value = Vector4.new(1, 0.8, 0.1, 1)},
    {name = "blue", value = Vector4.new(0.15, 0.4, 0.95, 1)},
    {name = "white", value = Vector4.new(1, 1, 1, 1)},
}
local colour, placing = 1, true

local cubes = {volume = volume, scene = scenery.create(volume), next = "scripts.terrain"}

cubes.keys = [[
1 2          place, remove
M            next colour
]]

function cubes.describeTool() return placing and "place " .. colours[colour].name or "remove" end

function cubes.keyPressed(key)
    if key == Keyboard.KEY_1 or key == Keyboard.KEY_2 then placing = key == Keyboard.KEY_1 end
    if key == Keyboard.KEY_M then colour = colour % #colours + 1 end
end

-- The neighbour of a voxel that a ray came in from. Of the three faces turned toward the ray, it entered by the one
-- whose plane it crossed last.
local function inFrontOf(voxel, ray)
    local origin, direction = ray:getOrigin(), ray:getDirection()
    local place = {x = voxel:x(), y = voxel:y(), z = voxel:z()}
    local latest, entryAxis, entrySide = -math.huge, nil, nil
    for axis, centre in pairs(place) do
        local speed = direction[axis](direction)
        local side = speed > 0 and -1 or 1
        local crossing = (centre + side / 2 - origin[axis](origin)) / speed
        if speed ~= 0 and crossing > latest then latest, entryAxis, entrySide = crossing, axis, side end
    end
    place[entryAxis] = place[entryAxis] + entrySide
    return place.x, place.y, place.z
end

function cubes.update(_, pick, _, clicked)
    local voxel, ray = pick()
    if voxel and clicked and placing then
        local x, y, z = inFrontOf(voxel, ray)
        volume:setVoxel(x, y, z, colours[colour].value)
    elseif voxel and clicked then
        volume:setVoxel(voxel:x(), voxel:y(), voxel:z(), Vector4.new(0, 0, 0, 0)) -- Alpha 0 is empty.
    end
    shading:setVector4("u_cursor", voxel and Vector4.new(voxel:x(), voxel:y(), voxel:z(), 1) or Vector4.new())
end

return cubes

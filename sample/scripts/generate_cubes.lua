-- A column of the coloured-cubes landscape. A voxel is two bytes: four bits each of red, green, blue and alpha.
local island = require "scripts.island"

local function colour(red, green, blue) return string.char(red + 16 * green, blue + 16 * 15) end

local sand, snow, earth, trunk = colour(13, 12, 9), colour(15, 15, 15), colour(8, 6, 4), colour(6, 4, 2)
local grasses = {colour(5, 8, 2), colour(6, 9, 3), colour(7, 9, 3)}
local rocks = {colour(7, 7, 7), colour(8, 8, 8)}
local leaves = {colour(2, 6, 2), colour(3, 7, 2), colour(2, 6, 3), colour(3, 7, 3), colour(12, 7, 1)}

local function oneOf(choices, chance) return choices[1 + math.floor(chance * #choices)] end

local function isMeadow(ground)
    return ground.height > island.seaLevel + 2.5 and ground.slope + ground.height / 60 < 1.5
end

-- Each plot of 11 x 11 may have a tree. This adds whatever part of it stands over the column.
local function addTree(column, x, z)
    local plotX, plotZ = x - x % 11, z - z % 11
    local treeX = plotX + 3 + math.floor(5 * island.hash(plotX, plotZ))
    local treeZ = plotZ + 3 + math.floor(5 * island.hash(plotZ, plotX))
    local ground = island.ground()[treeZ][treeX]
    if not (ground and isMeadow(ground) and island.noise(treeX / 25, treeZ / 25) > 0.4) then return end

    local crown, fromTrunk = math.floor(ground.height) + 6, (x - treeX) ^ 2 + (z - treeZ) ^ 2
    for y = crown - 6, crown + 4 do
        if fromTrunk + 0.7 * (y - crown) ^ 2 < 9.5 then
            column[y] = oneOf(leaves, island.hash(treeX, treeZ))
        elseif fromTrunk == 0 and y < crown then
            column[y] = trunk
        end
    end
end

return function(x, z)
    local ground = island.ground()[z][x]
    local top, patch = math.floor(ground.height), island.noise(x / 9, z / 9)
    local column = {empty = string.char(0, 0)}
    for y = 0, top do column[y] = rocks[1 + y % 5 % 2] end
    if isMeadow(ground) then
        column[top], column[top - 1] = oneOf(grasses, patch), earth
    elseif ground.height <= island.seaLevel + 2.5 then
        column[top], column[top - 1] = sand, sand
    elseif ground.height - 5 * ground.slope + 8 * patch > 50 then
        column[top], column[top - 1] = snow, snow
    end
    if x < 253 and z < 253 then addTree(column, x, z) end
    return column
end

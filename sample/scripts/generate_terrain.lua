-- A column of the smooth landscape. A voxel is four bytes: its weights of grass, rock, sand and snow.
local island = require "scripts.island"

local bedrock = string.char(0, 255, 0, 0)

local function ramp(value, from, to) return math.max(0, math.min((value - from) / (to - from), 1)) end

return function(x, z)
    local ground = island.ground()[z][x]
    local height, slope = ground.height, ground.slope
    -- The shares of the materials, which add up to 1.
    local snow = ramp(height - 5 * slope, 42, 52)
    local sand = ramp(height, island.seaLevel + 3.5, island.seaLevel + 1)
    local rock = (1 - snow - sand) * ramp(slope + height / 60, 1.15, 1.65)
    local grass = math.max(1 - snow - sand - rock, 0)

    -- The surface lies where the weights add up to 127. The further that sum takes to fall from 255 to 0, the smoother
    -- the coarse levels of detail are; they take only every second or fourth voxel.
    local fall = 36 / math.sqrt(1 + slope * slope)
    local column = {empty = string.char(0, 0, 0, 0)}
    for y = 0, height + 127 / fall do
        local sum = 127 + (height - y) * fall
        column[y] = sum >= 255 and bedrock or string.char(grass * sum, rock * sum, sand * sum, snow * sum)
    end
    return column
end

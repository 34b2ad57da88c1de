-- The lie of the land, and the volume files that are made from it.
-- 255 voxels is the most that an octree of side 256 can hold. The sea is drawn by res/shaders/outdoors.glsl.
local island = {side = 255, height = 95, leafSide = 16, seaLevel = 13.8}

-- A repeatable number from 0 to 1 for each whole-numbered point.
function island.hash(x, z)
    return math.sin(x * 157.3 + z * 271.9) * 9173.31 % 1
end

-- From 0 to 1, changing smoothly over about one unit.
function island.noise(x, z)
    local hash, u, v = island.hash, x % 1, z % 1
    x, z = x - u, z - v
    u, v = u * u * (3 - 2 * u), v * v * (3 - 2 * v)
    local near, far = hash(x, z) * (1 - u) + hash(x + 1, z) * u, hash(x, z + 1) * (1 - u) + hash(x + 1, z + 1) * u
    return near * (1 - v) + far * v
end

-- Ridged mountains in the middle, meadows around them, and then the sea bed.
local function heightAt(x, z)
    local noise, middle = island.noise, island.side / 2
    local inland = math.max(1 - math.sqrt((x - middle) ^ 2 + (z - middle) ^ 2) / middle, 0)
    local bays = noise(x / 36 + 3, z / 36) + 0.3 * noise(x / 13, z / 13)
    local shore = math.min(inland * (0.7 + 4 * bays * bays), 1)
    local ridges = 0
    for octave = 0, 3 do
        local scale = 58 / 2.1 ^ octave
        local wave = 2 * noise((x + 0.4 * z) / scale + 9, (z - 0.4 * x) / scale + 2) - 1
        ridges = ridges + (1 - math.abs(wave)) ^ 2 / 2.3 ^ octave
    end
    local mountains = math.max(inland - 0.22, 0) * shore * (26 + 33 * ridges)
    return 1 + shore * (2 - shore) * (15 + 3 * ridges) + mountains
end

-- The height and the steepness of the ground, by z and then x.
local ground
function island.ground()
    if ground then return ground end
    ground = {}
    for z = -1, island.side do
        ground[z] = {}
        for x = -1, island.side do ground[z][x] = {height = heightAt(x, z)} end
    end
    for z = 0, island.side - 1 do
        for x = 0, island.side - 1 do
            local dx = ground[z][x + 1].height - ground[z][x - 1].height
            local dz = ground[z + 1][x].height - ground[z - 1][x].height
            ground[z][x].slope = math.sqrt(dx * dx + dz * dz) / 2
        end
    end
    return ground
end

-- `columnAt(x, z)` gives a column's voxels as bytes, by y. Those that it leaves out are its `empty`.
local function write(path, columnAt)
    local partial = path .. ".partial" -- So that an interrupted run leaves no short file behind.
    local file = assert(io.open(partial, "wb"))
    assert(file:write("ORVALS")) -- The six bytes of header can be anything.
    local columns, row = {}, {}
    for z = 0, island.side - 1 do
        for x = 1, island.side do columns[x] = columnAt(x - 1, z) end
        local empty = columns[1].empty
        for y = 0, island.height - 1 do
            for x = 1, #columns do row[x] = columns[x][y] or empty end
            assert(file:write(table.concat(row)))
        end
    end
    assert(file:close())
    assert(os.rename(partial, path))
end

-- A volume of either class, loaded from a file that is generated if it isn't there yet.
function island.load(class, path, columnAt)
    local file = io.open(path)
    if file then file:close() else write(path, columnAt) end
    local volume = class.create(0, 0, 0, island.side - 1, island.height - 1, island.side - 1, 0, island.leafSide)
    GameplayVolumeSerialisation.gameplayLoadData(path, volume)
    return volume
end

return island

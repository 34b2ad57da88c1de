-- Seeded calls on the five classes, with a mixture of right and wrong arguments. Any may raise; none may crash or hang.
local seed = 20261226
local function random(n) seed = seed * 48271 % 2147483647 return seed % n + 1 end
local function oneOf(list) return list[random(#list)] end

local oddNumbers = {nan, math.huge, -math.huge, 1e30, -1e30, 1e300, 1e-40, 2 ^ 31, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32 + 5, 0, -1}
local function number() return random(5) == 1 and oneOf(oddNumbers) or random(200) / 10 - 2 end

local volumeFile, anything = zeros(), nil
local function inTable(make)
    local entries = {make(), random(4) == 1 and anything() or nil}
    if random(3) > 1 then return entries end
    return setmetatable(entries, {__len = function() collectgarbage("step") return random(4) == 1 and anything() or number() end})
end
local function maybeInTable(make) return function() if random(4) == 1 then return inTable(make) end return make() end end

local editors = {editor, Editor.new(terrain)}
local makers = {
    n = number,
    m = function() return random(5) - 1 end,
    b = function() return random(2) == 1 end,
    f = function() return volumeFile end,
    p = function() return Vector3.new(number(), number(), number()) end,
    k = function() return Vector4.new(number(), number(), number(), number()) end,
    r = function() return Ray.new(Vector3.new(number(), number(), number()), Vector3.new(number(), number(), oneOf{-3, 1e-40, 1e30, nan})) end,
    c = function() return cubes end,
    t = function() return terrain end,
    e = function() return oneOf(editors) end,
    v = maybeInTable(function() return oneOf{cubes, terrain} end),
    s = maybeInTable(function() return oneOf{Slider.create("", "", 0, 1), Label.create("", "")} end),
    o = function() return oneOf{GameplayRaycasting, GameplayVolumeSerialisation}.new() end,
    -- For create: a number that either gives a small, valid volume or is refused with a Lua error.
    l = function() return random(12) == 1 and oneOf{nan, 2 ^ 31, -math.huge} or -random(3) end,
    u = function() return random(12) == 1 and oneOf{nan, 2 ^ 32, math.huge} or 2 ^ random(2) end,
}
local others = {"text", "3", true, print, io.stdout, coroutine.create(print), cubes:getVolumeForLua(0), {}}
local kinds = "nbpkrctevso"
function anything()
    local choice = random(#kinds + 3)
    if choice > #kinds then return others[random(#others + 1)] end
    local value = makers[kinds:sub(choice, choice)]()
    if type(value) == "userdata" and value.__gc and random(4) == 1 then value:__gc() end
    return value
end

local calls = {
    {cubes.getRootNodeForLua, "cn"}, {cubes.getVolumeForLua, "cn"}, {cubes.getVoxel, "cnnn"},
    {cubes.markRegionAsModified, "cnnnnnn"}, {cubes.performUpdate, "cpn"}, {cubes.setVoxel, "cnnnk"},
    {cubes.setVoxel, "cnnnkb"}, {toSlider, "s"}, {Cubes.create, "llluuunu", careful = "number"},
    {terrain.getRootNodeForLua, "tn"}, {terrain.getVolumeForLua, "tn"}, {terrain.performUpdate, "tpn"},
    {Smooth.create, "llluuunu", careful = "number"}, {Editor.new, "v"}, {editor.__gc, "e"},
    {editor.addMaterial, "epnmnn"}, {editor.applyPaint, "epnmnn"}, {editor.smooth, "epnnnn"},
    {editor.subtractMaterial, "epnnn"}, {raycast, "vrnp"}, {loadData, "fv", careful = "string"},
    {GameplayRaycasting.new, ""}, {GameplayRaycasting.new().__gc, "o"},
    {GameplayVolumeSerialisation.new, ""}, {GameplayVolumeSerialisation.new().__gc, "o"},
}

for round = 1, 30000 do
    local call = oneOf(calls)
    local signature, arguments = call[2], {}
    local count = random(15) == 1 and random(10) - 1 or #signature
    for index = 1, count do
        local make = makers[signature:sub(index, index)]
        local value = (make and random(10) > 1 and make or anything)
        arguments[index] = value()
        -- A stray size or path would be a fatal error, by design.
        if value == anything and call.careful and (arguments[index] == nil or type(arguments[index]) == call.careful) then
            arguments[index] = false
        end
    end
    local succeeded, message = pcall(call[1], table.unpack(arguments, 1, count))
    assert(succeeded or type(message) == "string")
    call[succeeded and "succeeded" or "failed"] = true

    if random(10) == 1 then editors[random(2)] = Editor.new(terrain) end
    if round % 100 == 0 then collectgarbage() end
end
for index, call in ipairs(calls) do assert(call.succeeded and call.failed, "call " .. index .. " was not tried both ways") end

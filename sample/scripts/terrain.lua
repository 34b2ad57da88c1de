-- The smooth landscape, and the four brushes.
local balls = require "scripts.balls"
local island = require "scripts.island"
local panel = require "scripts.panel"
local scenery = require "scripts.scenery"

local volume = island.load(GameplaySmoothTerrainVolume, "terrain.vol", require "scripts.generate_terrain")
local editor = GameplaySmoothTerrainVolumeEditor.new(volume)
local shading = Material.load("res/SmoothTerrain.material")

local materialNames = {[0] = "grass", "rock", "sand", "snow"}
local material = 1

-- A stroke changes weights by whole units, so a weaker stroke for a shorter frame would round to nothing.
-- Instead every stroke is the same, and they come at a steady rate.
local strokeTime = 1 / 30
local untilNextStroke = 0

local brushes = {
    [Keyboard.KEY_1] = {name = "add %s", stroke = function(at, r) editor:addMaterial(at, r, material, 4, 1) end},
    [Keyboard.KEY_2] = {name = "subtract", stroke = function(at, r) editor:subtractMaterial(at, r, 4, 1) end},
    [Keyboard.KEY_3] = {name = "paint %s", stroke = function(at, r) editor:applyPaint(at, r, material, 10, 1) end},
    [Keyboard.KEY_4] = {name = "smooth", stroke = function(at, r) editor:smooth(at, r, 1.9, 1, 0) end},
}
local brush = brushes[Keyboard.KEY_1]

local terrain = {volume = volume, scene = scenery.create(volume), next = "scripts.cubes"}

terrain.keys = [[
1 2          add, subtract
3 4          paint, smooth
M            next material
Space        drop a ball
]]

function terrain.describeTool() return brush.name:format(materialNames[material]) end

function terrain.keyPressed(key, pick)
    brush = brushes[key] or brush
    if key == Keyboard.KEY_M then material = (material + 1) % 4 end
    if key == Keyboard.KEY_SPACE then balls.drop(terrain.scene, pick()) end
end

function terrain.update(seconds, pick, held, clicked)
    local hit, radius = pick(), panel.brushRadius()
    if clicked then
        untilNextStroke = 0
    elseif held then
        untilNextStroke = untilNextStroke - math.min(seconds, 0.5)
    end
    while untilNextStroke <= 0 and (held or clicked) do
        if hit then brush.stroke(hit, radius) end
        hit = pick() -- The surface has moved.
        untilNextStroke = untilNextStroke + strokeTime
    end
    shading:setVector4("u_brush", hit and Vector4.new(hit:x(), hit:y(), hit:z(), radius) or Vector4.new())
    balls.update(volume)
end

return terrain

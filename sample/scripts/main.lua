-- The callbacks that game.config names. They pass the work on to the current landscape, terrain.lua or cubes.lua.
local orbit = require "scripts.orbit"
local panel = require "scripts.panel"
local scenery = require "scripts.scenery"

local landscape
local pointerX, pointerY -- Nil until the mouse has been seen.
local orbiting, editing, clicked = false, false, false

local function pointerRay()
    return pointerX and orbit.camera:pickRay(pointerX, pointerY)
end

-- Where the pointer meets the landscape, if it does, and the ray that leads there.
local function pick()
    local ray, hit = pointerRay(), Vector3.new()
    if ray and GameplayRaycasting.gameplayRaycast(landscape.volume, ray, math.huge, hit) then return hit, ray end
end

function initialize()
    Logger.setEnabled(Logger.LEVEL_WARN, false) -- addMaterial and applyPaint log a harmless warning on every call.
    landscape = require "scripts.terrain"
end

function update(seconds)
    landscape.update(seconds, pick, editing, clicked)
    clicked = false
    landscape.volume:performUpdate(orbit.camera:getPosition(), panel.lodThreshold())
end

function render()
    scenery.draw(landscape.scene)
    panel.draw(landscape)
end

function keyEvent(event, key)
    if event ~= Keyboard.KEY_PRESS then return end
    if key == Keyboard.KEY_ESCAPE then
        Game.getInstance():exit()
    elseif key == Keyboard.KEY_TAB then
        landscape = require(landscape.next) -- Each is built the first time that it is required.
    elseif key == Keyboard.KEY_F then
        local hit = pick()
        if hit then orbit.focus(hit) end
    else
        landscape.keyPressed(key, pick)
    end
end

-- Events over the panel never get here.
function mouseEvent(event, x, y, wheel)
    if event == Mouse.MOUSE_PRESS_LEFT_BUTTON then
        editing, clicked = true, true -- A quick click can be over before the next update.
    elseif event == Mouse.MOUSE_RELEASE_LEFT_BUTTON then
        editing = false
    elseif event == Mouse.MOUSE_PRESS_RIGHT_BUTTON or event == Mouse.MOUSE_RELEASE_RIGHT_BUTTON then
        orbiting = event == Mouse.MOUSE_PRESS_RIGHT_BUTTON
    elseif event == Mouse.MOUSE_MOVE and orbiting then
        orbit.turn(x - pointerX, y - pointerY)
    elseif event == Mouse.MOUSE_WHEEL then
        orbit.zoom(wheel)
    end
    pointerX, pointerY = x, y
    return true
end

-- A camera that circles a point.
local island = require "scripts.island"

local orbit = {camera = Camera.createPerspective(48, 0.5, 3000)}
local target = Vector3.new(island.side / 2, 20, island.side / 2)
local yaw, pitch, distance = -0.25, 0.36, 225

local function clamp(value, low, high) return math.max(low, math.min(value, high)) end

local function place()
    local across = distance * math.cos(pitch)
    local height = math.max(target:y() + distance * math.sin(pitch), island.seaLevel + 1)
    local eye = Vector3.new(target:x() + across * math.sin(yaw), height, target:z() + across * math.cos(yaw))
    orbit.camera:lookAt(eye, target)
end

-- By how far the mouse has moved.
function orbit.turn(dx, dy)
    yaw, pitch = yaw - dx * 0.005, clamp(pitch + dy * 0.005, 0.05, 1.5)
    place()
end

function orbit.zoom(notches)
    distance = clamp(distance * 0.88 ^ notches, 8, 700)
    place()
end

function orbit.focus(point)
    target = point
    place()
end

place()
return orbit

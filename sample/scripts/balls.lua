-- Balls that roll on the smooth landscape.
local island = require "scripts.island"
local scenery = require "scripts.scenery"

local radius, mostBalls = 2, 30
local mesh = Mesh.createSphere(radius)
local shape = PhysicsCollisionShape.sphere(radius)
local parameters = PhysicsRigidBodyParameters.new(1, 0.9, 0, 0.3, 0.9) -- Damped, so that they come to rest.
Game.getInstance():getPhysicsController():setGravity(Vector3.new(0, -30, 0))

local balls, nodes = {}, {}

local function remove(index)
    local node = table.remove(nodes, index)
    node:setCollisionObject(PhysicsCollisionObject.NONE)
    node:getParent():removeChild(node)
end

-- Drops a ball onto a point, or without one onto the middle of the island.
function balls.drop(scene, point)
    point = point or Vector3.new(island.side / 2, island.height, island.side / 2)
    if #nodes == mostBalls then remove(1) end
    local node = scenery.addModel(scene, mesh, "res/Ball.material")
    node:setTranslation(point:x(), point:y() + 14, point:z())
    node:setCollisionObject(PhysicsCollisionObject.RIGID_BODY, shape, parameters)
    nodes[#nodes + 1] = node
end

-- Only nodes of height 1 get bodies, and only when an update chooses them, which the camera's update may never do.
-- From very far away all nodes are equally distant, so a threshold between the diagonals of height 1 (3.5 leaf sides)
-- and height 2 (6.9) chooses exactly those. It is cheap while nothing has changed.
local function updateBodies(volume)
    local far = 1e5
    volume:performUpdate(Vector3.new(0, far, 0), 5 * island.leafSide / far)
end

-- The terrain is only a skin, so a ball that has been sculpted over would fall inside it.
local function liftIfBuried(node, volume)
    local at = node:getTranslation()
    if GameplayRaycasting.gameplayRaycast(volume, Ray.new(at, Vector3.new(0, 1, 0)), 0.5, Vector3.new()) then
        node:setTranslation(at:x(), at:y() + radius, at:z())
        return liftIfBuried(node, volume)
    end
end

-- Call this before the camera's update, which has the last word on what is shown.
function balls.update(volume)
    if #nodes > 0 then updateBodies(volume) end
    for index = #nodes, 1, -1 do
        liftIfBuried(nodes[index], volume)
        if nodes[index]:getTranslation():y() < -20 then remove(index) end -- It has rolled off the edge.
    end
end

return balls

-- Scenes, and how they are drawn. The engine draws nothing by itself.
local orbit = require "scripts.orbit"

local scenery = {}

function scenery.addModel(scene, mesh, material)
    local node, model = Node.create(), Model.create(mesh)
    model:setMaterial(material)
    node:setModel(model)
    node:setTag("RenderThisNode", "t") -- The tag that a volume puts on the nodes that it wants shown.
    scene:addChild(node)
    return node
end

-- A scene with the volume under a sky.
function scenery.create(volume)
    local scene = Scene.create()
    scene:setActiveCamera(orbit.camera)
    scene:addChild(volume:getRootNodeForLua(0))
    scenery.addModel(scene, Mesh.createSphere(1), "res/Sky.material")
    return scene
end

function scenery.draw(node)
    if node:getTag("RenderThisNode") == "t" then
        local model = node:getModel() -- A node without a surface has none.
        if model then model:draw() end
        return -- Its children are the same place in more detail.
    end
    local child = node:getFirstChild()
    while child do
        scenery.draw(child)
        child = child:getNextSibling()
    end
end

return scenery

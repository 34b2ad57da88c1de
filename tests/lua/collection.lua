-- Collecting by hand: a second time does nothing, and any use afterwards is an error.
editor:smooth(origin, 3, 1, 1, 0)
local vector, node, slider = Vector3.new(), Node.create(), Slider.create("", "", 0, 1)
local spare = Editor.new{terrain}
for _, object in ipairs{editor, vector, node, slider, GameplayRaycasting.new(), GameplayVolumeSerialisation.new()} do
    object:__gc()
    object:__gc()
end
expectError("has been collected", editor.smooth, editor, origin, 3, 1, 1, 0)
expectError("has been collected", vector.x, vector)
expectError("has been collected", cubes.performUpdate, cubes, vector, 0)
expectError("has been collected", raycast, cubes, ray, 1, vector)
expectError("has been collected", node.getId, node)
expectError("has been collected", toSlider, {slider})
editor = spare

-- Even in the middle of a call.
local result = Vector3.new()
expectError("has been collected", raycast, setmetatable({cubes}, {__len = function() result:__gc() return 1 end}), ray, 1, result)

-- A volume has no collector, and outlives the script's hold on it.
expect(cubes.__gc, nil)
local lonely = Editor.new{Smooth.create(0, 0, 0, 6, 6, 6, 0, 4)}
local root = Cubes.create(0, 0, 0, 6, 6, 6, 0, 4):getRootNodeForLua(0)
local form = Form.create("", 0, 0)
form:addControl(Slider.create("slider", "", 3, 4))
slider, form = toSlider(form:getControl("slider")), nil
collectgarbage()
lonely:addMaterial(origin, 3, 0, 1, 1)
expect(root:getId(), "LOD = 1, Region = (0,0,0) to (7,7,7)")
expect(slider:getValue(), 3)

-- A volume keeps working whatever is done to its nodes, and what it has replaced stays safe to hold.
root = showBall()
local model, body = root:getModel(), root:getCollisionObject()
root:getFirstChild():addChild(root:getFirstChild():getNextSibling())
while root:getFirstChild() do root:removeChild(root:getFirstChild()) end
root:__gc()
collectgarbage()
terrain:performUpdate(origin, 0)
assert(showBall():getModel() ~= model)
expectError("not in a scene", model.draw, model)
expect(body:getShapeType(), PhysicsCollisionShape.SHAPE_MESH)

-- Nothing leaks, even what is made while Lua closes or has had its collector taken away.
lastWords = setmetatable({}, {__gc = function() cubes:getVoxel(0, 0, 0) Mesh.createSphere(1) end})
getmetatable(ray).__gc = nil

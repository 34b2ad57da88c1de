-- The keys, the current tool, and two sliders.
local form = Form.create("Orvalis", 12, 12)
form:addControl(Slider.create("radius", "Brush radius", 2, 24))
form:addControl(Slider.create("threshold", "Level-of-detail threshold", 0, 1.5))
form:addControl(Label.create("tool", ""))
form:addControl(Label.create("keys", ""))

-- A form gives out plain controls, which have no value until they are cast.
local function slider(id, value)
    local control = GameplayColouredCubesVolume.castControlToSliderHack(form:getControl(id))
    control:setValue(value)
    return control
end
local radius, threshold = slider("radius", 9), slider("threshold", 0.24)

local commonKeys = [[
Left button  use the tool
Right drag   orbit
Wheel        zoom
F            focus on pointer
Tab          other landscape
Esc          quit]]

local panel = {}

function panel.brushRadius() return radius:getValue() end
function panel.lodThreshold() return threshold:getValue() end

function panel.draw(landscape)
    form:getControl("tool"):setText("\nTool: " .. landscape.describeTool() .. "\n ")
    form:getControl("keys"):setText(landscape.keys .. commonKeys)
    form:draw()
end

return panel

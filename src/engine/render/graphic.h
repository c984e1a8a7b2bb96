#pragma once

#include "engine/render/material.h"
#include "engine/render/sortable.h"

namespace engine {

class DrawList;

/// Base of whatever draws. On a canvas it is drawn in the order of the tree, and its own sorting plays no
/// part.
class Graphic : public Sortable {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Multiplies all that is drawn and leaves the colour alone: for a control's pressed or disabled look.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value) { material = std::move(value); }

    /// Values that take the place of the material's for this graphic alone.
    ShaderValues& OwnValues() { return ownValues; }

    /// Whether the pointer stops at the node's rectangle. Only graphics on a canvas are picked.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Adds quads, in the node's own space and in the graphic's colour. It is not called in every step, and
    /// never in a run that shows nothing, so it must change nothing that the game can see.
    virtual void Draw(DrawList& list) = 0;

private:
    Color color;
    Color tint;
    MaterialPtr material;
    bool raycastTarget = true;
    ShaderValues ownValues;
};

} // namespace engine

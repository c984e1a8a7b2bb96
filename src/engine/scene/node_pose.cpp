/*
 * Turns a node's stored pose and anchors into world matrices and rectangles, and back again.
 * Setters change the local values and mark the cached matrix stale down the subtree; the matrix is
 * rebuilt when next asked for, after those of any stale ancestors. World setters convert their
 * value through the ancestors and end in a local setter. Size changes travel from parent to child
 * in RefreshRect, which reports them through OnRectChanged.
 */
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <cmath>

namespace engine {

namespace {

constexpr float Tiny = 1e-9f;

float Reciprocal(float value) {
    return std::abs(value) > Tiny ? 1.0f / value : 0.0f;
}

glm::quat TurnFrom(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

/// Each angle from 0 up to 360, without the rounding dust that would make 0 read as 359.99997.
Vec3 AnglesOf(glm::quat turn) {
    constexpr float Upright = 0.99999f;
    constexpr float StepsPerDegree = 1000.0f;

    // glm indexes by column first. m[2][1] is minus the sine of x, and the clamp keeps rounding
    // from pushing it outside asin's range. Near 90 degrees y and z turn about the same axis, so z
    // stays 0 and y takes the whole turn.
    const glm::mat3 m = glm::mat3_cast(turn);
    Vec3 radians(std::asin(Clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(-m[0][2], m[0][0]), 0.0f);
    if (std::abs(m[2][1]) < Upright) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    }
    return glm::mod(glm::round(glm::degrees(radians) * StepsPerDegree) / StepsPerDegree, 360.0f);
}

/// A turn as it looks through a parent whose scale mirrors some axes.
glm::quat Mirrored(glm::quat turn, Vec3 scale) {
    // Flipping x negates the y and z parts, so 30 degrees about z becomes -30. Doing it twice with
    // the same scale gives the turn back, which SetWorldTurn relies on.
    const Vec3 sign(std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), std::copysign(1.0f, scale.z));
    return {turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y};
}

Vec3 Diagonal(const glm::mat3& m) {
    return {m[0][0], m[1][1], m[2][2]};
}

} // namespace

void Node::SetLocalPosition(Vec3 value) {
    offset = value - Vec3(AnchorPoint(), 0.0f);
    InvalidateMatrix();
}

void Node::SetLocalRotation(Vec3 degrees) {
    if (degrees != angles) {
        angles = degrees;
        turn = TurnFrom(degrees);
        InvalidateMatrix();
    }
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    InvalidateMatrix();
}

void Node::ResetLocalPose() {
    SetLocalPosition(Vec3{});
    SetLocalRotation(Vec3{});
    SetLocalScale(1.0f);
}

void Node::SetWorldPosition(Vec3 value) {
    SetLocalPosition(parent != nullptr ? parent->WorldToLocal(value) : value);
}

Vec3 Node::WorldRotation() const {
    return AnglesOf(WorldTurn());
}

void Node::SetWorldRotation(Vec3 degrees) {
    SetWorldTurn(TurnFrom(degrees));
}

Vec3 Node::WorldScale() const {
    return Diagonal(glm::mat3_cast(glm::conjugate(WorldTurn())) * glm::mat3(WorldMatrix()));
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    if (parent != nullptr) {
        point = parent->WorldToLocal(point);
    }

    // Undoes RefreshMatrix in reverse: position, turn, then scale. Going step by step instead of
    // inverting the matrix lets Reciprocal deal with a zero scale.
    point = glm::conjugate(turn) * (point - LocalPosition());
    return point * Vec3(Reciprocal(scale.x), Reciprocal(scale.y), Reciprocal(scale.z));
}

glm::quat Node::WorldTurn() const {
    glm::quat result = turn;
    for (const Node* above = parent; above != nullptr; above = above->parent) {
        result = above->turn * Mirrored(result, above->scale);
    }
    return result;
}

void Node::SetWorldTurn(glm::quat worldTurn) {
    std::vector<const Node*> ancestors;
    for (const Node* above = parent; above != nullptr; above = above->parent) {
        ancestors.push_back(above);
    }

    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above) {
        worldTurn = Mirrored(glm::conjugate((*above)->turn) * worldTurn, (*above)->scale);
    }
    SetLocalRotation(AnglesOf(worldTurn));
}

/// Under a parent that is scaled to nothing no scale could fit, so the node keeps the one it has.
void Node::FitScaleTo(const Mat4& wanted) {
    const glm::mat3 unscaled = glm::mat3(parent->WorldMatrix()) * glm::mat3_cast(turn);

    Vec3 fitted = scale;
    for (int axis = 0; axis < 3; ++axis) {
        const float lengthSquared = glm::dot(unscaled[axis], unscaled[axis]);
        if (lengthSquared > Tiny * Tiny) {
            // Projects the wanted axis on the one at scale 1: lengths 6 and 2 in the same
            // direction give 12 / 4 = 3.
            fitted[axis] = glm::dot(unscaled[axis], Vec3(wanted[axis])) / lengthSquared;
        }
    }
    SetLocalScale(fitted);
}

void Node::RefreshMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(turn);
    worldMatrix = Mat4(Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f),
                       Vec4(axes[2] * scale.z, 0.0f), Vec4(LocalPosition(), 1.0f));
    if (parent != nullptr) {
        // WorldMatrix refreshes a stale parent first, so a fresh node has fresh ancestors;
        // InvalidateMatrix counts on that when it stops at a stale node.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
    }
    matrixStale = false;
}

/// Everything below a stale node is stale already.
void Node::InvalidateMatrix() {
    if (matrixStale) {
        return;
    }

    matrixStale = true;
    for (Node* child : children) {
        child->InvalidateMatrix();
    }
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4& matrix = WorldMatrix();

    // Both axes add their reach: a 4 by 2 rectangle turned by 90 degrees gives (0, 4) + (2, 0) =
    // (2, 4).
    const Vec2 span = glm::abs(Vec2(matrix[0]) * local.Width()) + glm::abs(Vec2(matrix[1]) * local.Height());
    return Rect::FromCentre(LocalToWorld(Vec3(local.Centre(), 0.0f)), span);
}

void Node::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    RefreshRect();
}

void Node::SetAnchoredPosition(Vec2 value) {
    offset = Vec3(value, offset.z);
    InvalidateMatrix();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    RefreshRect();
}

void Node::SetPivot(Vec2 value) {
    if (pivot != value) {
        pivot = value;
        InvalidateMatrix();
        Notify(&Component::OnRectChanged);
    }
}

Vec2 Node::AnchorPoint() const {
    if (parent == nullptr) {
        return {};
    }
    // Measured from the parent's pivot: anchors 0 and 1, own pivot 0.25, parent pivot 0.5 and
    // parent width 200 give (0.25 - 0.5) * 200 = -50.
    return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->size;
}

void Node::RefreshRect() {
    // Comes before the size test because the anchor point may have moved even if the size is the
    // same.
    InvalidateMatrix();

    const Vec2 newSize = AnchorSpan() + sizeDelta;
    if (newSize == size) {
        return;
    }

    size = newSize;
    // Children are done first, so their OnRectChanged comes before this node's.
    for (Node* child : children) {
        child->RefreshRect();
    }
    Notify(&Component::OnRectChanged);
}

} // namespace engine

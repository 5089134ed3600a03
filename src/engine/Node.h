#pragma once

#include "engine/Action.h"
#include "engine/Anchor.h"
#include "engine/Frame.h"
#include "engine/Touch.h"

#include <concepts>
#include <list>
#include <optional>
#include <string>

namespace engine {

/// One element of a scene's tree. A node owns its children, whose coordinates start at its
/// lower-left corner. A plain Node has no size and draws nothing: it is a layer, placed by its
/// origin. Actions, timers and the per-frame step wait until the node is in a running scene.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Vec2 position;
    /// The point that stands at `position`, as a fraction of the size.
    Vec2 anchor = anchors::centre;
    Vec2 scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    /// Of this node alone, not of its children.
    float opacity = opaque;
    std::optional<int> tag;

    Size size() const { return contentSize; }
    /// In the parent's coordinates, without scale and rotation.
    Rect boundingBox() const;
    /// From this node's coordinates to the window's.
    Transform toWindow() const;

    /// Makes a child. Children are drawn by rising z, ties in the order added, and those with a
    /// negative z before their parent.
    template <std::derived_from<Node> T, class... Args>
    T& add(int z, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    /// Takes the node out of its parent and ends its actions and touches, and its descendants'.
    /// It is destroyed after the current event, so a callback may remove what called it.
    void remove();
    void removeChildrenByTag(int childTag);
    Node* childByTag(int childTag) const;
    bool isRunning() const { return running; }

    /// Instant steps at the start of the action apply as soon as the node is running.
    void run(Action action);
    /// A one-shot timer.
    void after(float seconds, std::function<void()> callback);
    void startStepping() { stepping = true; }
    void stopStepping() { stepping = false; }
    /// Stops the per-frame step and drops the timers. Actions go on.
    void cancelScheduled();

    /// Switching off drops the touches that the node holds, without telling it.
    void setTouchEnabled(bool enabled);

    /// Loads a picture now and keeps it for the node's life, so that showing it reads no file.
    void preload(const std::string& picture);

protected:
    void setSize(Size newSize) { contentSize = newSize; }
    const Node* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<Node>>& childNodes() const { return children; }

    /// The per-frame step.
    virtual void step(float /*seconds*/) {}
    /// The transition into this node's scene has ended.
    virtual void transitionFinished() {}
    virtual void draw(Quads& /*quads*/, const Transform& /*transform*/) const {}

    /// Returns whether the node takes the touch, and with it the rest of its events.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

private:
    friend class Runtime;
    friend class TouchRouter;

    struct Timeline {
        Action action;
        bool isTimer = false;
        bool over = false;
        double startTime = 0;
    };

    void adopt(std::unique_ptr<Node> child, int z);
    Transform toParent() const;
    /// Appends this node and its descendants in drawing order. Callbacks may change the tree, so
    /// whoever calls into nodes walks such a list and skips those that no longer run.
    void collect(std::vector<Node*>& nodes);
    void drawTree(Quads& quads, const Transform& parentTransform) const;

    void enter();
    void leave();
    void start(Timeline timeline);
    void play(Timeline& timeline);
    void playTimelines();

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::list<Timeline> timelines;
    std::vector<TexturePtr> preloaded;
    Size contentSize;
    int zOrder = 0;
    bool running = false;
    bool stepping = false;
    bool touchEnabled = false;
};

} // namespace engine

#pragma once

#include "platform/display/Sprite.h"

namespace host {

/// What a sheet says.
struct SheetContent {
    /// A line of a table, with a label at the left and a value at the right.
    struct Row {
        std::string label;
        std::string value = {};
    };

    std::string title;
    std::string message = {};
    std::vector<Row> rows = {};
    std::string confirmLabel = "OK";
    std::string cancelLabel = "Cancel";
};

/// The one screen of the sandbox, shown wherever a real service would show its own: a plain card over the dimmed
/// stage, which takes every touch. It is named "sandboxSheet", and its buttons "confirm" and "cancel".
class Sheet : public platform::Sprite {
public:
    using Choice = std::function<void(bool confirmed)>;

    Sheet(SheetContent content, Choice onChoice);

    /// Leaves the stage and reports the choice; only the first one counts.
    void choose(bool confirmed);

protected:
    void onCreated() override;

private:
    /// Each adds its part to the card at that height, and gives the height below it.
    double addHeading(double top);
    double addMessage(double top);
    double addRows(double top);
    double addButtons(double top);
    void addButton(bool confirms, const platform::Rect& box);

    SheetContent _content;
    Choice _onChoice;
    platform::SpritePtr _card;
};

} // namespace host

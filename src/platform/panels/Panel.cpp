/*
 * Builds developer panels out of Dear ImGui calls. Each control first reaches CurrentLayout, which
 * begins the ImGui frame if needed and holds the stack of open scopes; NextCell then reads the
 * innermost scope to place the control and size it. Scopes push an entry when made and pop it when
 * destroyed, so they must end in reverse order.
 */
#include "platform/panels/Panel.h"

#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/panels/PanelHost.h"
#include "platform/render/materials/Texture.h"

#include <imgui.h>

#include <utility>

namespace {

constexpr std::size_t LONGEST_FIELD = 256;
constexpr float CORNER_CONTROL_WIDTH = 200;
/// Textures are stored from the bottom row up, and the panels draw from the top down.
const ImVec2 TOP_LEFT{0, 1}, BOTTOM_RIGHT{1, 0};

/// Controls are told apart by their place in the frame, since their captions may repeat or be empty.
struct Layout {
    struct Row {
        float cellWidth;
        bool empty = true;
    };

    // Time::Frame() of the frame that the counts below belong to.
    int frame = -1;
    int controls = 0, areas = 0;
    // An entry without a value is a window or area, whose controls stack downwards; one with a
    // value is a row.
    std::vector<std::optional<Row>> scopes;
};

// Starts afresh when the frame number changes, so the counts give a control the same identity in
// each frame as long as the same controls come before it.
Layout& CurrentLayout() {
    PanelHost::BeginFrame();
    Layout& layout = PerRun<Layout>();
    if (layout.frame != Time::Frame())
        layout = {Time::Frame()};
    return layout;
}

/// Moves to where the next control goes, and gives the width that it has there.
float NextCell() {
    Layout& layout = CurrentLayout();
    if (layout.scopes.empty())
        return CORNER_CONTROL_WIDTH;
    std::optional<Layout::Row>& row = layout.scopes.back();
    if (!row)
        return ImGui::GetContentRegionAvail().x;
    // The first control of a row stays on the new line; only later ones join it.
    if (!std::exchange(row->empty, false))
        ImGui::SameLine();
    return row->cellWidth;
}

// ImGui takes the identity from the part after ###, so a caption can change without the control
// losing its state. The third control of a frame, "Save", becomes "Save###2".
std::string Caption(std::string_view text) {
    return fmt::format("{}###{}", text, CurrentLayout().controls++);
}

void OpenWindow(const std::string& title, ImGuiWindowFlags flags) {
    CurrentLayout().scopes.emplace_back();
    // ImGui wants an End for every Begin, whatever Begin returns, so the result is not looked at.
    ImGui::Begin(title.c_str(), nullptr, flags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
}

void EndRow() {
    CurrentLayout().scopes.pop_back();
}

void EndWindow() {
    EndRow();
    ImGui::End();
}

/// `cell` makes the control of one index, and says whether it was clicked.
bool Grid(int& selected, int count, int columns, const std::function<bool(int)>& cell) {
    // The highlight follows the old choice for this whole frame, and clicking the current choice
    // again reports no change.
    const int before = selected;
    columns = std::max(columns, 1);
    // Five choices in two columns make the rows 0-1, 2-3 and 4.
    for (int first = 0; first < count; first += columns) {
        const Panel::Scope row = Panel::Row(columns);
        for (int index = first; index < std::min(first + columns, count); ++index) {
            const ImGuiCol color = index == before ? ImGuiCol_ButtonActive : ImGuiCol_Button;
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(color));
            if (cell(index))
                selected = index;
            ImGui::PopStyleColor();
        }
    }
    return selected != before;
}

} // namespace

Panel::Scope Panel::Area(Rect rect) {
    // This has to come before the position and size are set: beginning the frame opens the corner
    // window, which would take them for itself.
    const int number = CurrentLayout().areas++;
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    OpenWindow(fmt::format("Area {}", number),
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    return Scope(EndWindow);
}

Panel::Scope Panel::Window(std::string_view title, Rect& rect) {
    CurrentLayout();
    // The place is applied only when the window appears, so that dragging can move it; the size is
    // imposed in every frame.
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // The title is part of the window's identity, so two windows with one title share their
    // contents. The suffix keeps it apart from the names of areas and the corner window.
    OpenWindow(fmt::format("{}##window", title), ImGuiWindowFlags_None);
    rect.x = ImGui::GetWindowPos().x;
    rect.y = ImGui::GetWindowPos().y;
    return Scope(EndWindow);
}

Panel::Scope Panel::Row(int columns) {
    // Measured before the new row is pushed, so a row inside a row divides the single cell that it
    // is given.
    const float width = NextCell(), gap = ImGui::GetStyle().ItemSpacing.x;
    Layout& layout = CurrentLayout();
    // Leaves room for the gaps between cells: 292 wide with gaps of 8 and 3 columns gives 300 / 3
    // - 8 = 92. Outside any scope each cell keeps the full width.
    const float cell = layout.scopes.empty() ? width : (width + gap) / static_cast<float>(std::max(columns, 1)) - gap;
    layout.scopes.emplace_back(Layout::Row{cell});
    return Scope(EndRow);
}

void Panel::Label(std::string_view text) {
    NextCell();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void Panel::LabelAt(Rect rect, std::string_view text, float fontSize, Color color) {
    CurrentLayout();
    // GetColorU32 multiplies in the style's opacity, so SetAlpha fades this text too.
    const ImU32 tint = ImGui::GetColorU32({color.r, color.g, color.b, color.a});
    ImGui::GetForegroundDrawList()->AddText(nullptr, fontSize, {rect.x, rect.y}, tint, text.data(),
                                            text.data() + text.size(), rect.width);
}

bool Panel::Button(std::string_view text, float height) {
    const float width = NextCell();
    return ImGui::Button(Caption(text).c_str(), {width, height});
}

bool Panel::Toggle(std::string_view text, bool& value) {
    NextCell();
    return ImGui::Checkbox(Caption(text).c_str(), &value);
}

bool Panel::TextField(std::string& text) {
    ImGui::SetNextItemWidth(NextCell());
    std::string buffer = text;
    // InputText edits a fixed buffer in place. A text of 10 bytes gets 257, the last for the
    // closing zero; one of 300 gets 301, so it can be edited but not lengthened.
    buffer.resize(std::max(text.size(), LONGEST_FIELD) + 1);
    if (!ImGui::InputText(Caption("").c_str(), buffer.data(), buffer.size()))
        return false;
    text = buffer.c_str();
    return true;
}

bool Panel::SelectionGrid(int& selected, std::span<const std::string> choices, int columns) {
    return Grid(selected, static_cast<int>(choices.size()), columns, [&](int index) { return Button(choices[index]); });
}

bool Panel::SelectionGrid(int& selected, std::span<const Ref<Texture>> pictures, int columns) {
    return Grid(selected, static_cast<int>(pictures.size()), columns, [&](int index) {
        // ImageButton adds its padding around the picture, so both sides come off the cell's
        // width.
        const float side = NextCell() - 2 * ImGui::GetStyle().FramePadding.x;
        // The button's own identity comes from its texture, so one picture shown twice needs a
        // number to tell the two apart.
        ImGui::PushID(CurrentLayout().controls++);
        const bool clicked = ImGui::ImageButton(pictures[index].Get(), {side, side}, TOP_LEFT, BOTTOM_RIGHT);
        ImGui::PopID();
        return clicked;
    });
}

void Panel::Space(float pixels) {
    NextCell();
    ImGui::Dummy({pixels, pixels});
}

void Panel::Picture(Rect rect, Ref<Texture> texture) {
    CurrentLayout();
    if (texture)
        ImGui::GetBackgroundDrawList()->AddImage(texture.Get(), {rect.x, rect.y},
                                                 {rect.x + rect.width, rect.y + rect.height}, TOP_LEFT, BOTTOM_RIGHT,
                                                 ImGui::GetColorU32({1, 1, 1, 1}));
}

void Panel::SetAlpha(float alpha) {
    CurrentLayout();
    ImGui::GetStyle().Alpha = Clamp01(alpha);
}

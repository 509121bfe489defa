/*
 * Feeds the game's input to Dear ImGui and turns what it draws into one mesh with clipped,
 * textured pieces. The first control of a frame opens the ImGui frame through BeginFrame, and
 * later calls return at once; EndFrame closes it and rebuilds the drawing. A flag in FrameState
 * pairs the two. ImGui counts y from the top and the game from the bottom, so y is flipped on the
 * way in and again on the way out.
 */
#include "platform/panels/PanelHost.h"

#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/materials/Texture.h"

#include <imgui.h>

#include <utility>

namespace {

// Fills KeyMap once and KeysDown in each frame; both must use the same KeyCode numbers for ImGui
// to find a key.
constexpr std::pair<ImGuiKey, KeyCode> EDITING_KEYS[] = {
    {ImGuiKey_Backspace, KeyCode::Backspace}, {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Enter, KeyCode::Return},        {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_Escape, KeyCode::Escape},       {ImGuiKey_RightArrow, KeyCode::RightArrow},
};

/// Made with the first control, so that a game that shows no panel never pays for it.
struct Host {
    // CreateContext makes the new context current if there is none, which the constructor's GetIO
    // depends on.
    ImGuiContext* context = ImGui::CreateContext();
    Texture font;

    Host() {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from saving window places to a file.
        io.IniFilename = nullptr;
        // Promises that VtxOffset is honoured, which Append does; ImGui can then draw more
        // vertices in a list than a 16-bit index reaches.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        for (const auto& [key, code] : EDITING_KEYS)
            io.KeyMap[key] = static_cast<int>(code);
        ImGui::GetStyle().FrameRounding = ImGui::GetStyle().WindowRounding = 4;

        unsigned char* pixels = nullptr;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &font.image.width, &font.image.height);
        // The pixels belong to ImGui's atlas, so they are copied.
        font.image.bytes.assign(pixels, pixels + font.image.width * font.image.height * font.image.channels);
        // The texture's address is its ID, which Append casts back to a Texture, so the Host must
        // stay where it is.
        io.Fonts->SetTexID(&font);
    }
    ~Host() { ImGui::DestroyContext(context); }
};

struct FrameState {
    PanelDrawing drawing;
    bool begun = false;
};

/// Enough of a keyboard for names and numbers.
void TypeCharacters(ImGuiIO& io) {
    const bool shift = Input::Key(KeyCode::LeftShift).IsPressed() || Input::Key(KeyCode::RightShift).IsPressed();
    // Counts on consecutive key codes: the third key after A, at i = 2, types 'c', or 'C' with
    // shift.
    const auto type = [&](KeyCode first, int count, char character) {
        for (int i = 0; i < count; ++i)
            if (Input::Key(static_cast<KeyCode>(static_cast<int>(first) + i)).WasPressed())
                io.AddInputCharacter(character + i);
    };
    type(KeyCode::A, 26, shift ? 'A' : 'a');
    type(KeyCode::Alpha0, 10, '0');
    type(KeyCode::Minus, 1, shift ? '_' : '-');
    type(KeyCode::Period, 1, '.');
    type(KeyCode::Space, 1, ' ');
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // ImGui requires a time step above zero, even if no time has passed.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = {Input::PointerPosition().x, io.DisplaySize.y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::Pointer().IsPressed();
    io.MouseWheel = Input::MouseWheel();
    for (const auto& [key, code] : EDITING_KEYS)
        io.KeysDown[static_cast<int>(code)] = Input::Key(code).IsPressed();
    TypeCharacters(io);
}

void Append(PanelDrawing& drawing, const ImDrawList& list, float screenHeight) {
    Mesh& mesh = drawing.mesh;
    // The lists share one mesh while each numbers its vertices from 0, so its indices are shifted
    // by the vertices already there.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.vertices.push_back({.position = {vertex.pos.x, screenHeight - vertex.pos.y, 0},
                                 .color = {color.x, color.y, color.z, color.w},
                                 .uv = {vertex.uv.x, vertex.uv.y}});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        if (command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y)
            continue;
        // The section starts at the current index count, so it has to be recorded before the
        // indices are added. On a screen 600 high, a clip from 50 to 150 below the top becomes y =
        // 450 and height 100.
        drawing.pieces.push_back({{static_cast<std::uint32_t>(mesh.indices.size()), command.ElemCount},
                                  {clip.x, screenHeight - clip.w, clip.z - clip.x, clip.w - clip.y},
                                  static_cast<Texture*>(command.TextureId)});
        for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount))
            mesh.indices.push_back(firstVertex + command.VtxOffset + index);
    }
}

} // namespace

void PanelHost::BeginFrame() {
    if (std::exchange(PerRun<FrameState>().begun, true))
        return;
    ImGui::SetCurrentContext(PerRun<Host>().context);
    // NewFrame reads this input, so it has to be in place first.
    FeedInput(ImGui::GetIO());
    // Undoes any SetAlpha of an earlier frame.
    ImGui::GetStyle().Alpha = 1;
    ImGui::NewFrame();

    // Holds the controls that are made outside any scope.
    ImGui::SetNextWindowPos({0, 0});
    // Stays open until EndFrame, so every other window must have been closed by then.
    ImGui::Begin("Corner", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void PanelHost::EndFrame() {
    auto& [drawing, begun] = PerRun<FrameState>();
    // Comes before the early return, so that panels vanish in the first frame that makes no
    // control. The old mesh may remain, as no piece refers to it.
    drawing.pieces.clear();
    if (!std::exchange(begun, false))
        return;
    ImGui::End();
    ImGui::Render();

    drawing.mesh.vertices.clear();
    drawing.mesh.indices.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
        Append(drawing, *list, data.DisplaySize.y);
    drawing.mesh.MarkChanged();
}

const PanelDrawing& PanelHost::Drawing() {
    return PerRun<FrameState>().drawing;
}

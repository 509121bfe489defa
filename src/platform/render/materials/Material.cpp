/*
 * Loads materials and settles which shader, values and queue they draw with. `Read` builds one in
 * layers: a base material, then the shader's defaults where no value exists yet, then the file's
 * own entries. Each layer overrides the one before, except that defaults never replace a value
 * already present.
 */
#include "platform/render/materials/Material.h"

#include "platform/content/Content.h"
#include "platform/render/materials/Shader.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(Material, "materials",
               FIELDS(blend, cull, depthTest, depthWrite, depthBias, fog, castShadows, receiveShadows, cutByOpening,
                      coveredOnly, queue));

Material& Material::Default() {
    return Standard("Lit");
}

Material& Material::Standard(std::string_view name) {
    return *Content::Load<Material>(name);
}

const Shader& Material::GetShader() const {
    return _shader ? *_shader : Shader::Named("Lit");
}

// The material's values are laid over the defaults, and the result is put back. A property that
// the new shader lacks therefore keeps its value too.
void Material::SetShader(const Shader& shader) {
    _shader = &shader;
    MaterialProperties values = shader.Defaults();
    values.Apply(*this);
    Apply(values);
}

int Material::Queue() const {
    // An explicit queue wins over everything, then `coveredOnly`, and only then the blend mode.
    if (queue)
        return *queue;
    if (coveredOnly)
        return RenderQueue::COVERED;
    return blend == Blend::Opaque ? RenderQueue::OPAQUE : RenderQueue::TRANSPARENT;
}

void Material::Read(const Node& node, Reader& reader) {
    if (const Node* like = node.Find("like")) {
        const auto base = reader.Read<Ref<Material>>(*like);
        if (!base)
            like->Fail("expected a material to start from");
        static_cast<RenderState&>(*this) = *base;
        Apply(*base);
        queue = base->queue;
        _shader = base->_shader;
    }
    if (const Node* shader = node.Find("shader")) {
        // Checking for the file first lets the error point at this entry of the material.
        if (!Content::HasFile(Shader::PathOf(shader->AsString())))
            shader->Fail("there is no " + Shader::PathOf(shader->AsString()));
        _shader = &Shader::Named(shader->AsString());
    }
    // This runs even when no shader is named, so that the defaults of the inherited or fallback
    // shader are filled in.
    SetShader(GetShader());

    for (const Node& entry : node.Entries()) {
        // Keys that name a registered field go to its codec; what remains must be a shader
        // property, or `ReadEntry` fails.
        if (const Field* field = TypeOf<Material>().FindField(entry.Key()))
            field->codec->read(field->address(static_cast<Object*>(this)), entry, reader);
        else if (entry.Key() == "color")
            SetColor(reader.Read<Color>(entry));
        else if (entry.Key() != "like" && entry.Key() != "shader")
            ReadEntry(entry, reader);
    }
}

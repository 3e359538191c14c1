#pragma once

#include "game/Elements/ElementScriptableObject.h"

namespace Brelto::Tidewake::Elements
{

// One of the two engines or a system that changes both engines' speed and consumption.
class EngineElementScriptableObject final : public ElementScriptableObject
{
public:
    static constexpr const char* CLASS_NAME = "EngineElementScriptableObject";

    Data::SectionType GetSectionType() const override { return Data::SectionType::Engine; }
    int GetElementTypeID() const override { return static_cast<int>(m_EngineType); }
    const char* ClassName() const override { return CLASS_NAME; }

    Data::EngineType _EngineType() const { return m_EngineType; }

    Data::EngineType m_EngineType = Data::EngineType::EngineFirst;

protected:
    void ReadTypeFields(const Engine::AssetReader& reader) override;
};

} // namespace Brelto::Tidewake::Elements

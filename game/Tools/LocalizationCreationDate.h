#pragma once

#include "game/Tools/LocalizationSpecificWord.h"

#include <string>

namespace Brelto::Tidewake::Tools
{

// The account creation date written with the date pattern of the selected language.
class LocalizationCreationDate : public LocalizationSpecificWord
{
public:
    static constexpr const char* DATE_FORMAT = "dd/MM/yyyy";

    void SetCreationDateKey(std::string key) { m_LocalizationKeyCreationDate = std::move(key); }
    void ChangeLocalizedText() override;

private:
    std::string m_LocalizationKeyCreationDate;
};

} // namespace Brelto::Tidewake::Tools

#pragma once
// The layer of the menu "Info": strengths, objectives, supply sources, casualties, victory,
// locations, music and weather.
#include "app/ReinfMenu.h"

class StatusMenu : public ReinfMenu {
    Q_OBJECT
public:
    explicit StatusMenu(const StartArguments& args);
    ~StatusMenu() override;
};

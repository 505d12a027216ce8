/*
 * Checks that each control gets the enabled and read-only pair its group expects from
 * ControlStateIn, in both LayoutMode and ParameterMode. Controls are grouped by how they behave
 * across the two modes, and one row states both expected states for the whole group. The distinct
 * controls seen are then counted against ModeTable's size, so a control added to the table but to
 * no group fails the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/mode_table.h"

namespace quorvane {
namespace {

// Both states are writable and differ only in enabled. The read-only pairs are spelled out inline
// in the cases.
constexpr ControlState kOn{.enabled = true, .readOnly = false};
constexpr ControlState kOff{.enabled = false, .readOnly = false};

struct GroupCase {
    const char* group;
    std::vector<Control> controls;
    ControlState layout;
    ControlState parameter;
};

// The modes as the operator meets them: layout steppers only while the
// layout may change, walk, entry and Save only after it was accepted.
TEST(ModeTableTest, EachModeEnablesItsOwnControls) {
    // The number fields never take typing in both modes. Each becomes disabled and read-only in
    // the mode where it only shows a value, while the invert box stays enabled but read-only in
    // ParameterMode.
    const std::vector<GroupCase> cases{
        {"layout steppers",
         {Control::RemoveCar, Control::AddCar, Control::RemoveAxle, Control::AddAxle,
          Control::RemoveBogie, Control::AddBogie, Control::PreviousSchemeType,
          Control::NextSchemeType, Control::PreviousCarInLayout, Control::NextCarInLayout,
          Control::InsertCarAfter, Control::InsertCarBefore, Control::RemoveCurrentCar},
         kOn,
         kOff},
        {"walk and entry",
         {Control::PreviousWheelSet, Control::NextWheelSet, Control::PreviousCarInWalk,
          Control::NextCarInWalk, Control::Series, Control::CarNumber, Control::AxleName,
          Control::WheelSetName, Control::Run, Control::SaveScheme, Control::SaveInPlace,
          Control::GoToWheelSet, Control::NextProblem, Control::PreviousProblem},
         kOff,
         kOn},
        // Set reads "Edit layout" in ParameterMode.
        {"always there",
         {Control::NewScheme, Control::SetScheme, Control::LoadScheme, Control::Exit, Control::Undo,
          Control::Redo, Control::ExportSheet, Control::PrintSheet, Control::SheetColumns},
         kOn,
         kOn},
        {"invert box", {Control::Invert}, kOn, {.enabled = true, .readOnly = true}},
        // Each number field takes typing in its own mode and only shows its
        // value in the other.
        {"layout number fields",
         {Control::CarCountDisplay, Control::AxleCountDisplay, Control::BogieCountDisplay,
          Control::SchemeTypeDisplay, Control::LayoutCarDisplay},
         kOn,
         {.enabled = false, .readOnly = true}},
        {"walk number fields",
         {Control::WalkPositionDisplay, Control::WalkCarDisplay},
         {.enabled = false, .readOnly = true},
         kOn},
    };
    // A set counts a control listed in two groups only once, so the size check then falls short.
    std::set<Control> seen;
    for (const GroupCase& c : cases) {
        for (Control control : c.controls) {
            // The control is traced by its integer value next to its group name, which is enough
            // to find the failing entry.
            SCOPED_TRACE(std::string(c.group) + ": control " +
                         std::to_string(static_cast<int>(control)));
            EXPECT_EQ(ControlStateIn(Mode::LayoutMode, control), c.layout);
            EXPECT_EQ(ControlStateIn(Mode::ParameterMode, control), c.parameter);
            seen.insert(control);
        }
    }
    EXPECT_EQ(seen.size(), ModeTable().size()) << "every control of the table is in a group";
}

}  // namespace
}  // namespace quorvane

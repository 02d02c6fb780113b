#pragma once

#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/LogoutCell/LogoutCellViewModelDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModelDelegate.h"
#include "Library/BusinessLogic/Models/User/UserProfileDomainModel.h"
#include "Library/Constants/Chart.h"
#include "Platform/Core/UserNotificationCenter.h"
#include "Platform/Widgets/BaseViewModelInterface.h"

#include <memory>

class SettingsDataSourceDelegate;

namespace ui {
class MemoryStorage;
}

// The settings rows: the trader's phone (section 0), the alerts switch or the note that
// notifications are off (section 1), and the chart periods of the two product groups (sections 2
// and 3), each group one card of check-mark rows under its title row. A period tap writes its
// group's key; everything else goes to the delegate (the presenter).
class SettingsDataSource : public PersonalTraderCellViewModelDelegate,
                           public LogoutCellViewModelDelegate,
                           public std::enable_shared_from_this<SettingsDataSource>
{
public:
    static constexpr int kPersonalTraderSection = 0;
    static constexpr int kPushNotificationsSection = 1;
    static constexpr int kUnderlyingsPeriodSection = 2;
    static constexpr int kPairsPeriodSection = 3;

    explicit SettingsDataSource(std::shared_ptr<ui::MemoryStorage> storage);

    const std::shared_ptr<ui::MemoryStorage>& storage() const { return storage_; }
    void setDelegate(const std::weak_ptr<SettingsDataSourceDelegate>& delegate) { delegate_ = delegate; }

    // The header of a section: the upper-cased title of sections 0 to 2, none for the others.
    static ui::ViewModelPtr sectionHeader(int section);

    // Removes every row and section and installs the section headers.
    void reset();
    // Adds sections 2 and 3 with the given periods selected.
    void setupChartPeriods(K::Chart::Period underlyingsPeriod, K::Chart::Period pairsPeriod);
    // Fills sections 1 and 0 from the profile and the notification authorization.
    void update(const UserProfileDomainModel& profile, UserNotificationCenter::AuthorizationStatus status);

    // PersonalTraderCellViewModelDelegate
    void savePhoneNumber(const QString& phone) override;
    // LogoutCellViewModelDelegate
    void logoutTapped() override;

private:
    void addPeriodGroup(int section, const QString& title, const std::vector<K::Chart::Period>& periods,
                        K::Chart::Period selected, const char* key);

    std::weak_ptr<SettingsDataSourceDelegate> delegate_;
    std::shared_ptr<ui::MemoryStorage> storage_;
};

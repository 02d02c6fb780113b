/*
 * Builds the settings rows in a shared storage and handles what the user does in them. A reset has
 * to come before the sections are filled, since it removes whatever is there; the chart periods
 * and the profile rows are then set by separate calls, and a later profile update leaves the
 * period sections alone. Row callbacks hold this object weakly and find the delegate through it at
 * the time of the tap. A period choice goes straight to the user defaults, while the alerts
 * switch, the phone number and the logout go to the delegate.
 */
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSource.h"

#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/DataSource/SettingsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/SettingsModule/ApplicationLogic/SettingsPresenter.h"
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModel.h"
#include "L10n.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Checkmark/CheckmarkCellViewModelUpdateDelegate.h"
#include "Library/UI/ReusableViews/Cell/Switch/SwitchCellViewModel.h"
#include "Library/UI/ReusableViews/Cell/Title/TitleCellViewModel.h"
#include "Library/UI/ReusableViews/Headers/SettingsHeaderViewModel.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Widgets/MemoryStorage.h"

using K::Chart::Period;

namespace {

// Tells whoever displays the row that its item changed. A row without an update delegate just
// keeps the new state in its item.
void refresh(CheckmarkCellViewModel& row)
{
    if (row.updateDelegate) {
        row.updateDelegate->checkmarkCellViewModelDidUpdate(row);
    }
}

} // namespace

// The object must be owned by a shared_ptr before rows are built: they take weak_from_this, which
// is otherwise empty, and then their taps would store nothing and reach no delegate.
SettingsDataSource::SettingsDataSource(std::shared_ptr<ui::MemoryStorage> storage)
    : storage_(std::move(storage))
{
}

ui::ViewModelPtr SettingsDataSource::sectionHeader(int section)
{
    QString name;
    switch (section) {
    case kPersonalTraderSection: name = L10n::settingsPersonalTraderSectionTitle(); break;
    case kPushNotificationsSection: name = L10n::settingsPushNotificationsSectionTitle(); break;
    case kUnderlyingsPeriodSection: name = L10n::settingsChartPeriodUnderlyingsSectionTitle(); break;
    default: return nullptr;
    }
    // The title is upper-cased here, so the localized text can keep its normal case.
    return std::make_shared<SettingsHeaderViewModel>(SettingsHeaderViewModel::Item { name.toUpper(), std::nullopt });
}

void SettingsDataSource::reset()
{
    // The indexes are collected first and deleted in one call, because deleting one section at a
    // time would renumber those after it. With four sections the list is 0, 1, 2, 3.
    std::vector<int> sections;
    for (int section = 0; section < storage_->numberOfSections(); ++section) {
        sections.push_back(section);
    }
    storage_->deleteSections(sections);
    // The provider is a static function, so the storage holds no reference to this object through
    // it.
    storage_->setHeaderModelProvider(&SettingsDataSource::sectionHeader);
}

void SettingsDataSource::setupChartPeriods(Period underlyingsPeriod, Period pairsPeriod)
{
    // The two groups offer different periods: only this one has the year, only the pairs group has
    // one month. A selected period that its group does not offer leaves that group with no row
    // checked.
    addPeriodGroup(kUnderlyingsPeriodSection, L10n::settingsChartPeriodUnderlyingsCellTitle(),
                   { Period::intraday, Period::threeMonths, Period::sixMonths, Period::year }, underlyingsPeriod,
                   SettingsPresenter::kChartPeriodKey);
    addPeriodGroup(kPairsPeriodSection, L10n::settingsChartPeriodFxCellTitle(),
                   { Period::intraday, Period::oneMonth, Period::threeMonths, Period::sixMonths }, pairsPeriod,
                   SettingsPresenter::kPairsChartPeriodKey);
}

// The row callbacks keep `key` as a bare pointer, so it must outlive the rows; a string constant
// does.
void SettingsDataSource::addPeriodGroup(int section, const QString& title, const std::vector<Period>& periods,
                                        Period selected, const char* key)
{
    std::vector<std::shared_ptr<CheckmarkCellViewModel>> rows;
    CheckmarkCellViewModel::Item titleItem;
    titleItem.title = title.toUpper();
    titleItem.changeOnlyIfNotSelected = true;
    titleItem.rawValue = 0;
    titleItem.hideBottom = true;
    rows.push_back(std::make_shared<CheckmarkCellViewModel>(titleItem));
    // The title shares the row type of the periods but cannot be selected.
    rows.back()->disableSelection = true;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        CheckmarkCellViewModel::Item item;
        item.title = K::Chart::tabTitle(periods[i]);
        item.isSelected = periods[i] == selected;
        item.changeOnlyIfNotSelected = true;
        item.rawValue = K::Chart::rawValue(periods[i]);
        item.hideTop = true;
        // Only the last row keeps its bottom: with four periods, `i` = 0, 1 and 2 hide it and `i`
        // = 3 shows it. As the title row hides its bottom and the period rows their tops, the
        // group looks like one card.
        item.hideBottom = i + 1 < periods.size();
        rows.push_back(std::make_shared<CheckmarkCellViewModel>(item));
    }

    // The rows hold one another and the data source weakly: the storage owns them.
    std::vector<std::weak_ptr<CheckmarkCellViewModel>> group(rows.begin(), rows.end());
    std::weak_ptr<SettingsDataSource> weakSelf = weak_from_this();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The new state passed in is ignored: the callback sets the check marks of the whole group
        // itself.
        rows[index]->stateChangedCallback = [weakSelf, group, index, key](bool) {
            auto row = group[index].lock();
            // `raw` points into the row's item, and `row` keeps that alive until the value is
            // written below. It is null when the row is gone or its value is not an int.
            const int* raw = row ? std::get_if<int>(&row->item.rawValue) : nullptr;
            // A value that stands for no period ends the callback before a check mark moves or a
            // key is written.
            if (!raw || !K::Chart::periodFromRawValue(*raw)) {
                return;
            }
            // Clears the whole group, the tapped row included, and checks that row afterwards, so
            // exactly one row ends up checked whatever the state was before.
            for (const auto& weakRow : group) {
                if (auto other = weakRow.lock()) {
                    other->item.isSelected = false;
                    refresh(*other);
                }
            }
            row->item.isSelected = true;
            refresh(*row);
            auto self = weakSelf.lock();
            // The choice is stored only while the delegate is alive; the check marks have moved by
            // then in either case.
            if (self && self->delegate_.lock()) {
                UserDefaults::standard().setInteger(QString::fromLatin1(key), *raw);
            }
        };
    }
    storage_->setItems(std::vector<ui::ViewModelPtr>(rows.begin(), rows.end()), section);
}

void SettingsDataSource::update(const UserProfileDomainModel& profile,
                                UserNotificationCenter::AuthorizationStatus status)
{
    // Any status other than authorized gets the note in place of the switch, so alerts cannot be
    // toggled from here without that permission.
    if (status == UserNotificationCenter::AuthorizationStatus::authorized) {
        auto row = std::make_shared<SwitchCellViewModel>(
            SwitchCellViewModel::Item { L10n::settingsPushNotificationsItemAlertsTitle().toUpper(),
                                        profile.alertsNotificationEnabled, false, false });
        std::weak_ptr<SettingsDataSource> weakSelf = weak_from_this();
        // The delegate is looked up when the switch is toggled, not when the row is built, so one
        // set or replaced later still gets the call.
        row->onSwitchToggled = [weakSelf](const QString&, bool enabled) {
            auto self = weakSelf.lock();
            auto delegate = self ? self->delegate_.lock() : nullptr;
            if (delegate) {
                delegate->alertsNotificationToggled(enabled);
            }
        };
        storage_->setItems({ row }, kPushNotificationsSection);
    } else {
        storage_->setItems({ TitleCellViewModel::pushNotificationsDisabled() }, kPushNotificationsSection);
    }
    // A profile without a phone number gives a row with an empty text, so the section is filled in
    // both cases.
    auto phone = std::make_shared<PersonalTraderCellViewModel>(profile.traderPhoneNumber.value_or(QString()));
    phone->delegate = weak_from_this();
    storage_->setItems({ phone }, kPersonalTraderSection);
}

void SettingsDataSource::savePhoneNumber(const QString& phone)
{
    // With the delegate gone the number is dropped, as nothing is stored here.
    if (auto delegate = delegate_.lock()) {
        delegate->saveTraderPhoneNumber(phone);
    }
}

void SettingsDataSource::logoutTapped()
{
    // The logout itself is left to the delegate; the rows and the storage stay as they are.
    if (auto delegate = delegate_.lock()) {
        delegate->logoutSelected();
    }
}

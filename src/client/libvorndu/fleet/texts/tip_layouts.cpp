#include "fleet/texts/tip_layouts.h"

#include <vorndu/address_parse.h>
#include <vorndu/gps.h>
#include <vorndu/ini_keys.h>
#include <vorndu/measurement_texts.h>

#include "fleet/texts/sample_pieces.h"
#include "fleet/texts/status_lists.h"
#include "fleet/texts/text_ids.h"
#include "fleet/texts/tip_markup.h"
#include "fleet/texts/tip_status.h"
#include "fleet/texts/vehicle_pieces.h"
#include "settings/store/config_store.h"
#include "settings/user/server_version.h"

namespace {

enum : int {
    kTextTime = 16112,
    kTextAltitude = 19800,
    kTextAlarms = 26018,
    kTextStatus = 27035,
    kTextAddress = 27109,
    kTextVideoServerPerson = 35102,
    kTextMileage = 39631,
    kTextFifthExtraName = 39789,
    kTextRemark = 39793,
    kTextDeviceIdnos = 61004,
    kTextSim = 61018,
    kTextSecondMode = 70222,
    kTextSecondSpeed = 84151,
    kTextDeclaration = 84202,
    kTextDriverName = 84209,
    kTextDriverId = 84210,
    kTextLicense = 84211,
    kTextOrganisation = 84212,
    kTextDriver = 84214,
    kTextObd = 84501,
    kTextPassengers = 84502,
};

void AddTime(TipMarkup& tip, const _tagGPSTime& time) {
    tip.AddItem(kTextTime, FormatGpsTimeEx(Vonvert2SystemTime(time)));
}

/// What the vehicle has been told about its driver.
CString FormatDriverTipText(const CVehicleBase& vehicle) {
    CString text;
    AddLabelled(text, kTextDriverName,
                PersonWithContact(vehicle.GetDriverName(), vehicle.GetInfoText3()), kBareComma);
    const auto addDetail = [&](int label, const CString& value) {
        if (value.IsEmpty())
            return;
        text.AppendFormat(text.IsEmpty() ? _T("%s(%s)") : _T(",%s(%s)"), LoadText(label), value);
    };
    addDetail(kTextDriverId, vehicle.GetDriverID());
    addDetail(kTextLicense, vehicle.GetLicense());
    addDetail(kTextOrganisation, vehicle.GetOrgName());
    return text;
}

class StandardTip {
public:
    StandardTip(CDevBase& device, const _tagGPSVehicleGps& gps, const TipOptions& options)
        : m_device(device), m_vehicle(FindVehicleOf(device)), m_gps(gps), m_options(options) {}

    CString Build() && {
        AddTime(m_tip, ShowsPresentState() ? m_vehicle->GetVehiTime() : m_gps.Time);
        AddMotion();
        AddMeters();
        AddPerson();
        if (m_vehicle != nullptr)
            AddDevices();
        m_tip.AddLine(kTextAddress, AddressText());

        const auto [first, second] =
            FormatTipStatus(m_gps, m_device, m_vehicle, m_options.SampleMode);
        AddStatus(first, second);
        if (m_vehicle != nullptr)
            AddTemperatures();
        if (ShowsPresentState() && g_serverVersion.IsSvrVerV7()) {
            AddLineIfAny(kTextDriver, FormatDriverTipText(*m_vehicle));
            AddLineIfAny(kTextDeclaration, m_vehicle->GetEleDeclaration());
        }
        AddAlarms(first.Alarm);
        return std::move(m_tip).Finish();
    }

private:
    bool ShowsPresentState() const { return m_vehicle != nullptr && !m_options.SampleMode; }

    void AddLineIfAny(int label, const CString& value) {
        if (!value.IsEmpty())
            m_tip.AddLine(label, value);
    }

    /// An item and a line that share a line. Either is left out when its value is empty.
    void AddPair(int itemLabel, const CString& item, int lineLabel, const CString& line) {
        if (!item.IsEmpty())
            m_tip.AddItem(itemLabel, item);
        if (!line.IsEmpty())
            m_tip.AddLine(lineLabel, line);
        else if (!item.IsEmpty())
            m_tip.EndLine();
    }

    void AddMotion() {
        m_tip.AddLine(kTextSpeed, FormatGpsSpeedAndDirection(m_gps));
        if (g_config.ReadIniInt(INI_KEY_MAP_TIP_ADDEND_INFO) != 0)
            m_tip.AddLine(kTextAltitude, FormatHeight2String(m_gps));
        if (m_device.IsProtocol6() && m_gps.SecondSpeed() != 0) {
            m_tip.AddLine(kTextSecondSpeed,
                          FomatSpeedToString(static_cast<float>(m_gps.SecondSpeed()) / 10));
        }
    }

    void AddMeters() {
        AddPair(kTextMileage, MileageText(), kTextFuel,
                m_device.IsSupportBit7() ? FormatYouliang2String(m_gps.Fuel()) : CString());
        if (m_device.IsSupportBit9())
            m_tip.AddLine(kTextObd, FormatOBD2String(m_gps));
        if (m_device.IsSupportBit10())
            m_tip.AddLine(kTextPassengers, FormaCountPeopeleString(m_gps));
    }

    CString MileageText() const {
        if (m_gps.Mileage == 0)
            return {};
        if (!m_options.SampleMode)
            return FormatLiCheng2String(m_gps);
        if (m_options.MileageOnly)
            return FormatLiCheng2String(m_options.Mileage, TRUE);
        return FormatLiCheng2String(m_options.Mileage, FALSE) + _T('/') +
               FormatLiCheng2String(m_gps);
    }

    void AddPerson() {
        CString person;
        if (m_vehicle != nullptr && g_serverVersion.IsSvrVerV7())
            person = m_vehicle->GetDriverName();
        if (m_vehicle != nullptr && person.IsEmpty())
            person = m_vehicle->GetInfoText2();
        AddPair(kTextFifthExtraName, m_device.GetExtName5(), kTextPerson,
                PersonWithContact(std::move(person), m_device.GetExtName7()));
    }

    void AddDevices() {
        CString idnos;
        for (const CDevBase* device : m_vehicle->GetDevList())
            AddStringStatus(idnos, device->GetIDNO(), kBareComma);
        m_tip.AddLine(kTextDeviceIdnos, idnos);
        m_tip.AddBareLine(kTextSim, m_vehicle->GetSim());
    }

    CString AddressText() const {
        CString address;
        bool found = false;
        if (m_options.SampleMode) {
            found = COMMONADDRPARSE_GetGPSAddress(m_gps.Longitude, m_gps.Latitude, address) != 0;
        } else if (m_vehicle != nullptr) {
            address = m_vehicle->GetGPSAddress();
            found = !address.IsEmpty();
        }
        if (!found)
            return FormatGPSToStrEx(m_gps);
        return address;
    }

    void AddStatus(const StatusBlock& first, const StatusBlock& second) {
        const CString label = LoadText(kTextStatus);
        if (second.Normal.IsEmpty())
            return AddStatusLine(label, first);
        for (const StatusBlock* block : {&first, &second}) {
            const CString idno = EscapeMarkup(block->Device->GetIDNO());
            AddStatusLine(Formatted(_T("%s(%s)"), label, idno), *block);
        }
    }

    void AddStatusLine(const CString& label, const StatusBlock& block) {
        CString list = block.Normal;
        AddStringStatus(list, block.Extra, kBareComma);
        m_tip.AddMarkupLine(label, InsertTipBreak(list));
    }

    void AddTemperatures() {
        const int count = CountTemperatures(*m_vehicle, m_gps);
        for (int sensor = 0; sensor < count; ++sensor) {
            const CString name = m_vehicle->GetTemperatureName(sensor);
            const CString reading = Formatted(_T("%0.1f\u2103"), TemperatureOf(m_gps, sensor));
            if (sensor + 1 < count)
                m_tip.AddItem(name, reading);
            else
                m_tip.AddLine(name, reading);
        }
    }

    void AddAlarms(const CString& alarms) {
        if (!alarms.IsEmpty()) {
            m_tip.AddMarkupLine(
                LoadText(kTextAlarms),
                Formatted(_T("<font color=#ff0000>%s</font>"), InsertTipBreak(alarms)));
        }
    }

    CDevBase& m_device;
    const CVehicleBase* const m_vehicle;
    const _tagGPSVehicleGps& m_gps;
    const TipOptions& m_options;
    TipMarkup m_tip;
};

/// A line that shows one of the device's texts, even an empty one.
struct DeviceLine {
    int Label;
    CString (CDevBase::*Value)() const;
};

constexpr DeviceLine kSecondLayoutLines[] = {
    {kTextVideoServerPerson, &CDevBase::GetExtName6},
    {kTextContact, &CDevBase::GetExtName7},
    {kTextAddress, &CDevBase::GetGPSAddress},
    {kTextRemark, &CDevBase::GetExtRemark},
};

constexpr DeviceLine kThirdLayoutLines[] = {
    {20050, &CDevBase::GetTipStateText}, {20051, &CDevBase::GetTipText1},
    {20052, &CDevBase::GetTipText2},     {20053, &CDevBase::GetTipKindText},
    {20055, &CDevBase::GetTipText4},     {kTextContact, &CDevBase::GetSim},
    {20056, &CDevBase::GetTipText3},     {kTextRemark, &CDevBase::GetExtRemark},
};

void AddDeviceLines(TipMarkup& tip, const CDevBase& device, std::span<const DeviceLine> lines) {
    for (const DeviceLine& line : lines)
        tip.AddLine(line.Label, (device.*line.Value)());
}

CString SecondLayoutTip(const CDevBase& device, const _tagGPSVehicleGps& gps) {
    TipMarkup tip;
    AddTime(tip, gps.Time);
    AddDeviceLines(tip, device, kSecondLayoutLines);
    return std::move(tip).Finish();
}

CString ThirdLayoutTip(const CDevBase& device, const _tagGPSVehicleGps& gps, bool sampleMode) {
    TipMarkup tip;
    AddTime(tip, gps.Time);
    const CString address = sampleMode ? CString() : device.GetGPSAddress();
    tip.AddLine(kTextAddress, address.IsEmpty() ? FormatGPSToStr(gps) : address);
    tip.AddLine(kTextSecondMode, SecondModeText(gps));

    CString fences;
    AddFenceTexts(gps.Status2, fences);
    if (!fences.IsEmpty())
        tip.AddLine(kTextAlarms, fences);
    AddDeviceLines(tip, device, kThirdLayoutLines);
    return std::move(tip).Finish();
}

}  // namespace

CString FormatTip(CDevBase& device, const _tagGPSVehicleGps& gps, const TipOptions& options) {
    // Built even where the third layout replaces it, for what its status walk stores.
    CString standard;
    if (HasFullStatus(device))
        standard = StandardTip(device, gps, options).Build();

    if (device.IsDevType3())
        return SecondLayoutTip(device, gps);
    if (device.IsDevType2Protocol2())
        return ThirdLayoutTip(device, gps, options.SampleMode);
    return standard;
}

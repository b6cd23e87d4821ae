#pragma once

namespace kp {

class DeviceLink;

// Asks the device for its KeyShift key (0..24): up to three tries of the query frame, each
// answered by the request with the key in byte 9. 12 (no shift) without a link, or when no try
// gets a matching answer.
int QueryDeviceKeyShift(DeviceLink& link);

// The key the device reports at start-up and after a preset recall: up to three queries, the
// first answer within 0..24 counts, else 12. Nothing is stored or sent.
int SyncKeyShiftFromDevice(DeviceLink& link);

}  // namespace kp

#pragma once

class BossRecordReader;

// The records of boss 1's three attacks. The defaults are the tuned values: against a 90-130 hp
// soldier each hit costs about a third of its health, and every charge warns for a second or more.

struct Data_ActionShootCannon {
    // The cannon fires once its bone is this close (degrees, the short way) to the aim.
    float minimumAngleToAim = 2.0f;
    int damage = 35;
    // Replaced at start by the charge animation's length.
    float timeChargeCannonNormal = 2.0f;
    float timeChargeCannonCrazy = 1.0f;
    // Degrees per bone update on the way back to rest.
    float speedRotateCannon = 1.5f;
    void Read(BossRecordReader& reader);
};

struct Data_ActionShootMachineGun {
    int damage = 6;
    float timeInState = 1.5f;
    void Read(BossRecordReader& reader);
};

struct Data_ActionDash {
    float chargeTime = 1.2f;
    float dashDuration = 0.6f;
    float timeWaitToJumpBack = 0.3f;
    int damage = 35;
    void Read(BossRecordReader& reader);
};

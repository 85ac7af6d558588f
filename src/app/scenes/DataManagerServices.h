#pragma once

namespace ks {
class GameObject;
}

// What the interface and sound add to the persistent data manager's object: the audio assistant
// (with the game's sound table) and the loading panel that fades every scene change.
void AddDataManagerServices(ks::GameObject& dataManagerObject);

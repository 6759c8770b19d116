// Connects each folder's ports to the folders further down that answer them.
#pragma once

namespace pellora {

void linkServices();
void linkSession();
void linkDevtools();

}  // namespace pellora

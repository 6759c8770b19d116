#pragma once

namespace pellora {

class Node;

/// Adds the services' components, which outlive that scene. Start-up needs them.
void addServiceManagers(Node& scene);

}  // namespace pellora

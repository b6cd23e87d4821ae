#pragma once

#include <vector>

#include "base/control_names.h"

namespace kp {

// A control of the main window by its array and index; index -1 means none (every control a
// node is tied to is an element of its array).
struct ControlRef {
    Ctl array{};
    int index = -1;
    bool exists() const { return index >= 0; }
};

enum class NodeRole { MicBand, MusicBand, OutputFilter, Crossover };

// One node (Image3) of a graph with everything tied to it.
struct NodeRow {
    int node;           // Image3
    int graph;          // EqGraph
    NodeRole role;
    int channel;        // output channel 0..4 (CH1..CH5); -1 for the microphone and music
    int item;           // band 0..9, filter 0..4 (Filter-1..5), or CrossoverKind 4 / 5
    int handle;         // ImgLeft / ImgRight pair; -1 for the crossover corners
    double handleWidth; // twips
    double handleDrop;  // handle Top - node Top, twips
    ControlRef numberLabel;
    int valueLabel;     // LblPEQ; -1 for the crossover corners
    ControlRef freqBox, qBox, gainBox;
    ControlRef gainFader;
};

// Every node with a role: the microphone and music bands, the output Filter-1..5 and the
// crossover corners. Spare nodes have no row.
const std::vector<NodeRow>& NodeTable();
const NodeRow* NodeByIndex(int node);
// The band of a music graph node: node - 11 for the nodes 12..20, 0 for any other (node 11,
// band 0, included).
int MusicNodeBand(int node);
// The distance from a music Q handle (28..37) to its band's gain box, less 26: the gain box is
// handle + offset - 26 = 3 x (handle - 28) + 2. 0 for any other handle (28 included).
int MusicHandleTextOffset(int handle);

}  // namespace kp

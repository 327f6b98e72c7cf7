"""What our content generators share: the hex map model and its writer
(hexmap), the order-of-battle writer and reader (oob), and the placement of
units and the scenario file writer (battle)."""

@1 corridor dusk | pouch shut
[wait 0.1]
[tap]
[gauge kano]
-> 4

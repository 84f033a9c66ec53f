@1 corridor dusk | pouch_zip shut
[wait 0.1]
[tap]
[gauge kano]
-> 4

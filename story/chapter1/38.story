@1 corridor dusk | ore closed clasp | close
[wait 0.1]
[tap]
[gauge kano]
-> 4

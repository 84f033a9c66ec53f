!ending 5

@1 black
[wait 0.5] [music 29]
[fade]
@3 black
gal: …
@4 black
ore: …
@5 black
…
@6 black
kano: …
@7 black
gal: …
@8 black
ore: …
@9 black
…
@10 black
gal: …
@11 black
ore: …
[fade]
@12 black
[tap]
@13 black
[tap]
@14 black
[effect SE_BELL_DOOR] [fade]
@15 black
[tap]
@16 black
… [shake 3 0.5]
@17 black
gal: …
@18 black
ore: …
@19 black
…
@20 black
kano: …
gal: …
@21 black
ore: …
@22 black
…
@23 black
gal: … [effect SE_KANPAI]
@24 black
[tap]
@25 black
[music off fade] [fade]
@26 black
[tap]
@27 black
[music 26 fade]
@28 black
[tap]
@29 black
ore: …
@30 black
……

!chapter-end

@1 black
[wait 0.5] [music off fade] [thread gal] [phone-open]
@2 black
[tap]
@3 black
ore>gal … [wait 0.3]
@4 black
[read gal]
@5 black
ore>gal … [wait 0.3]
@6 black
[read gal]
@7 black
？？？: …… [phone-close]
@8 black
[wait 0.2]
[music 8] [fade] [phone-close]
@9 black
[tap]
ore: ……
@10 black
gal: ……
@11 black
ore: ……
@12 black
gal: ……
@13 black
ore: ……
@14 black
ore: ……
@15 black
[fade]
@16 black
[tap]
gal: ……
@17 black
ore: ……
@18 black
gal: ……
@19 black
ore: ……
@20 black
gal: ……
@21 black
ore: ……
@22 black
gal: ……
@23 black
ore: …… [effect SE_DON2]
@24 black
gal: ……
@25 black
ore: ……
@26 black
……
@27 black
……
@28 black
ore: …… [music off fade]
@29 black
gal: ……
ore: ……
[wait 0.5] [music 15 fade]

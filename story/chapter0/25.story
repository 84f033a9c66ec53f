@1 black
[wait 1] [music 11] [thread kano] [phone-open]
ore>kano …
…… [music off fade] [phone-close]
……
[gauge kano]
[music off] [fade]
-> 26

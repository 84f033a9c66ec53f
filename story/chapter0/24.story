@1 ore_room morning | ore wry phone | tremble
[wait 1] [music off] [thread kano] [phone-open]
ore>kano 送り先、ちがうよ笑　でも楽しかったならよかった
責めず、騒がず、逃げ道まで用意する。\n我ながら、海のように広い心だ。 [music 1] [phone-close]
返事は来なかった。\nなお海は、「笑」の一字を打つのに、\n手が震えて四回しくじっている。
[gauge kano]
[music off fade] [fade]
-> 26

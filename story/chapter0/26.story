@2 ore_room dusk | ore think chin | think
[turning-point]
? 土曜日まで、あと六日
* 確かめる -> 36
* まあ、いいか -> 12
[fade]
